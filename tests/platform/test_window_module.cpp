// The window library is loaded only when the window opens: the program does not link SDL2 or
// what it needs, batch commands and headless runs never load the window module, and a missing or
// broken module ends the program with an error that names its file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/window_module.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

struct ShellRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Runs a shell command line with no display, so that a window start fails at once after the
// module is loaded instead of opening a window.
ShellRun RunShell(const std::string& command) {
  std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + command + " 2>&1";
  ShellRun run;
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t count = 0;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, count);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

TEST(WindowModuleTest, TheProgramLinksNoWindowLibrary) {
  ShellRun run = RunShell("ldd " + Quoted(SKYROND_BINARY));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("libc.so"), std::string::npos) << run.output;
  for (const char* library : {"libSDL2", "libX11", "libxcb", "libicu", "libwayland", "libGL"}) {
    EXPECT_EQ(run.output.find(library), std::string::npos) << library << " in\n" << run.output;
  }
}

// The loader's record of every file it opens (LD_DEBUG=files) shows whether the module and SDL2
// were loaded; the window start is the control that shows the record names them when they are.
TEST(WindowModuleTest, OnlyTheWindowLoadsTheModule) {
  struct Case {
    const char* arguments;
    bool loadsModule;
  };
  const std::string data = Quoted(testing::DataFolder());
  const std::string picture = Quoted(testing::MakeTempFolder() + "page.png");
  const Case cases[] = {
      {"--version", false},
      {"--help", false},
      {"report --date 2007-08-12 --time 23:00 --site 0", false},
      {"zhr --date 2007-08-12 --site 0 --shower PER --duration 60 --lm 6.5 --meteors 20", false},
      {"year --year 2007 --site 0", false},
      {"showers", false},
      {"--headless --screenshot PICTURE", false},
      {"", true},
  };
  for (const Case& c : cases) {
    std::string arguments = c.arguments;
    if (auto at = arguments.find("PICTURE"); at != std::string::npos) {
      arguments.replace(at, 7, picture);
    }
    ShellRun run =
        RunShell("LD_DEBUG=files " + Quoted(SKYROND_BINARY) + " " + arguments + " --data " + data);
    bool module = run.output.find(kWindowModuleName) != std::string::npos;
    bool sdl = run.output.find("libSDL2") != std::string::npos;
    EXPECT_EQ(module, c.loadsModule) << "skyrond " << c.arguments;
    EXPECT_EQ(sdl, c.loadsModule) << "skyrond " << c.arguments;
    EXPECT_EQ(run.exitCode, c.loadsModule ? 1 : 0) << "skyrond " << c.arguments << "\n"
                                                   << run.output.substr(run.output.size() - 600);
  }
}

// A copy of the program in a folder of its own finds the module beside it there, and names it
// when it is not a usable window module.
TEST(WindowModuleTest, AnUnusableModuleIsNamedInTheError) {
  struct Case {
    const char* what;
    std::string module;  // copied beside the program; empty: a file of text
    const char* reason;
  };
  const Case cases[] = {
      {"not a library", "", "invalid ELF header"},
      {"no entry point", WINDOW_MODULE_WITHOUT_ENTRY, "undefined symbol: skyrond_open_window"},
  };
  for (const Case& c : cases) {
    std::string folder = testing::MakeTempFolder();
    fs::copy_file(SKYROND_BINARY, folder + "skyrond");
    std::string module = folder + kWindowModuleName;
    if (c.module.empty()) {
      std::ofstream text(module);
      for (int line = 0; line < 100; ++line) text << "not a library\n";
    } else {
      fs::copy_file(c.module, module);
    }
    ShellRun run =
        RunShell(Quoted(folder + "skyrond") + " --data " + Quoted(testing::DataFolder()));
    EXPECT_EQ(run.exitCode, 1) << c.what;
    EXPECT_EQ(run.output,
              "skyrond: cannot open the window: " + module + ": " + std::string(c.reason) + "\n")
        << c.what;
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace skyrond
