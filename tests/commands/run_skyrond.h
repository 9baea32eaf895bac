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

// Runs the program from `folder` (where its default picture folder lies), with `prefix` before
// it: shell words such as "ulimit -f 100;" or a command that runs it ("setpriv ...").
RunResult RunSkyrondIn(const std::string& folder, const std::string& args,
                       const std::string& prefix = "");

// Runs the shell text `script` from `folder`, with the variable SKYROND naming the program and
// TIMEOUT the time limit's command ("timeout 120"), no display, and collects its exit code and
// output.
RunResult RunShellIn(const std::string& folder, const std::string& script);

std::string ReadFile(const std::string& path);

}  // namespace skyrond::testing
