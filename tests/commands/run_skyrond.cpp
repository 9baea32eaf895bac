/*
 * Runs the program through a shell and returns its exit code and both output streams. Both program
 * runners build a command line for the shell runner, which sends the streams to files in a new
 * temporary folder; these are read back once the shell has ended.
 */
#include "run_skyrond.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "test_paths.h"

namespace skyrond::testing {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

namespace {

RunResult Collect(int status, const std::string& folder) {
  RunResult result;
  // A wait status is not yet an exit code: exit 124 is unpacked to 124, and a shell that did not
  // exit normally gives -1.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(folder + "out.txt");
  result.err = ReadFile(folder + "err.txt");
  std::filesystem::remove_all(folder);
  return result;
}

}  // namespace

RunResult RunShellIn(const std::string& folder, const std::string& script) {
  const std::string output = MakeTempFolder();
  // The parentheses make the redirections cover the whole script, not just its last command. If cd
  // fails, the script does not run and both output files stay absent, so they read as empty.
  const std::string command = "cd '" + folder + "' && SKYROND='" + std::string(SKYROND_BINARY) +
                              "' TIMEOUT='timeout 120' && export SKYROND TIMEOUT && unset " +
                              "DISPLAY WAYLAND_DISPLAY && (" + script + ") > " + output +
                              "out.txt 2> " + output + "err.txt";
  return Collect(std::system(command.c_str()), output);
}

RunResult RunSkyrondIn(const std::string& folder, const std::string& args,
                       const std::string& prefix) {
  return RunShellIn(folder, prefix + " $TIMEOUT \"$SKYROND\" " + args);
}

RunResult RunSkyrond(const std::string& args, const std::string& environment) {
  // The time limit stands outside env, so changes to the environment reach the program but not the
  // timeout command.
  return RunShellIn(".", "$TIMEOUT env " + environment + " \"$SKYROND\" " + args);
}

}  // namespace skyrond::testing
