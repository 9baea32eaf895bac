#include "program/run_program.h"

#include <exception>
#include <iostream>
#include <memory>

#include "core/data_folder.h"
#include "core/png_writer.h"
#include "core/program_state.h"
#include "platform/script_input.h"
#include "platform/window_module.h"
#include "program/main_loop.h"

namespace skyrond {

namespace {

// Start-up and the main loop. An error ends them with its report on standard error and, when a
// window is open, on screen.
int RunSession(ProgramState& s, const StartOptions& start, Window* window) {
  try {
    StartProgram(s, start);
    MainLoop(s);
  } catch (const std::exception& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    if (window != nullptr) window->ShowError(s.screen, error.what());
    return 1;
  }
  return 0;
}

int RunInWindow(ProgramState& s, const StartOptions& start) {
  std::unique_ptr<Window> window = OpenWindow();
  s.input = window.get();
  int code = RunSession(s, start, window.get());
  s.input = nullptr;
  return code;
}

// The picture is taken when the script runs out, so that it shows a panel that waits for input
// (the site editor, a half-typed field) as the script left it; what the program then does at the
// end of input, which saves nothing, is not in it. A run that ends before its script (Alt-X, the
// exit button, an error) is pictured as it ends.
int RunHeadless(ProgramState& s, const RunOptions& options) {
  ScriptInput input =
      options.scriptFile.empty() ? ScriptInput("") : ScriptInput::FromFile(options.scriptFile);
  bool pictured = options.screenshotFile.empty();
  const auto picture = [&] {
    pictured = true;
    WritePagePng(s.screen, options.screenshotFile);
  };
  input.OnScriptEnd([&] {
    if (!pictured) picture();
  });
  s.input = &input;
  int code = RunSession(s, options.start, nullptr);
  s.input = nullptr;
  if (!pictured) picture();
  return code;
}

}  // namespace

int RunProgram(const RunOptions& options, const char* argv0) {
  RunOptions run = options;
  if (run.start.dataFolder.empty()) {
    run.start.dataFolder = FindDataFolder(argv0);
    run.start.dataFolderFound = true;
  }
  // The state holds every table of the program: too large for the stack.
  auto state = std::make_unique<ProgramState>();
  return run.headless ? RunHeadless(*state, run) : RunInWindow(*state, run.start);
}

}  // namespace skyrond
