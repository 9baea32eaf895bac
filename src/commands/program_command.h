// The command line of the interactive program and its headless runs (no command word):
//
//   skyrond [--data DIR] [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--catalogue YEAR]
//           [--pictures DIR]
//   skyrond --version [--data DIR]
//   skyrond --headless [--script FILE] [--screenshot OUT.png] [--data DIR] [--date YYYY-MM-DD]
//                      [--time HH:MM] [--site N] [--catalogue YEAR]
#pragma once

#include <string>
#include <vector>

#include "program/run_program.h"

namespace skyrond {

// The options of the arguments after the program name; help is set by --help or -h, version by
// --version. Throws UsageError.
RunOptions ParseProgramOptions(const std::vector<std::string>& args, bool& help, bool& version);

// The text of --help.
std::string UsageText();

// The text of --version: "skyrond VERSION" and the data folder in use, as an absolute path
// ("(not found)" after it when the folder holds no "miesta.dat").
std::string VersionText(const std::string& dataFolder);

// Parses the arguments and runs the program; returns the exit code (2 for a bad command line).
int RunProgramCommand(const std::vector<std::string>& args, const char* argv0);

}  // namespace skyrond
