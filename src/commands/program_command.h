// The command line of the interactive program and its headless runs (no command word):
//
//   skyrond [--data DIR] [--sites FILE] [--date YYYY-MM-DD] [--time HH:MM] [--site N]
//           [--catalogue YEAR] [--pictures DIR]
//   skyrond --version [--data DIR] [--sites FILE]
//   skyrond --headless [--script FILE] [--screenshot OUT.png] and the options above
#pragma once

#include <string>
#include <vector>

#include "commands/command_help.h"
#include "program/run_program.h"

namespace skyrond {

// The options of the arguments after the program name; help is set by --help or -h, version by
// --version. Throws UsageError.
RunOptions ParseProgramOptions(const std::vector<std::string>& args, bool& help, bool& version);

// The program's options; its --help also lists the commands (commands/command_list.h).
const CommandHelp& ProgramHelp();

// The text of --help.
std::string ProgramHelpText();

// The text of --version: "skyrond VERSION", the data folder and the locality list in use, each
// as an absolute path ("(not found)" after the folder when it holds no "miesta.dat", after the
// list when it is missing).
std::string VersionText(const std::string& dataFolder, const std::string& siteList);

// Parses the arguments and runs the program; returns the exit code (2 for a bad command line).
int RunProgramCommand(const std::vector<std::string>& args, const char* argv0);

}  // namespace skyrond
