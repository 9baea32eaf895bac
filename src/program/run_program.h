// The interactive program and its headless runs: the input source, start-up, the main loop, exit,
// and in headless runs the picture of the final page.
#pragma once

#include <string>

#include "program/startup.h"

namespace skyrond {

struct RunOptions {
  StartOptions start;  // dataFolder empty: the folder FindDataFolder finds
  bool headless = false;
  std::string scriptFile;      // headless only; empty: no input, the program exits at once
  std::string screenshotFile;  // headless only; empty: no picture
};

// Returns the exit code: 0 after a normal exit, 1 when an error ended the run (reported on
// standard error and, when a window is open, on screen). Throws DataError for an unusable script
// and std::runtime_error when no window can be opened.
int RunProgram(const RunOptions& options, const char* argv0);

}  // namespace skyrond
