#include "run_skyrond.h"

#include <sys/wait.h>

#include <cstdlib>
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

RunResult RunSkyrond(const std::string& args, const std::string& environment) {
  const std::string folder = MakeTempFolder();
  const std::string command = "timeout 120 env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                              " '" + std::string(SKYROND_BINARY) + "' " + args + " > " + folder +
                              "out.txt 2> " + folder + "err.txt";
  const int status = std::system(command.c_str());
  RunResult result;
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(folder + "out.txt");
  result.err = ReadFile(folder + "err.txt");
  return result;
}

}  // namespace skyrond::testing
