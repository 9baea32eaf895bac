// The program run as a separate process, without a display, so that no window can open by
// mistake, and within a time limit, so that a run that hangs fails instead of stopping the tests.
#pragma once

#include <string>

namespace skyrond::testing {

struct RunResult {
  int code = -1;  // 124: the time limit ended the run
  std::string out;
  std::string err;
};

// Runs the program with the arguments (shell words) and collects its exit code and output.
// `environment` are words for env(1) that change the program's environment
// ("-u XDG_CONFIG_HOME HOME=/tmp/h").
RunResult RunSkyrond(const std::string& args, const std::string& environment = "");

std::string ReadFile(const std::string& path);

}  // namespace skyrond::testing
