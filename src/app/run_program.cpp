#include "app/run_program.h"

#include <iostream>
#include <memory>

#include "core/data_error.h"
#include "core/data_folder.h"
#include "core/png_writer.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "platform/script_input.h"
#include "platform/sdl_window.h"

namespace skyrond {

namespace {

StartOptions StartOptionsOf(const AppOptions& options, const char* argv0) {
  StartOptions start;
  start.dataFolder =
      options.dataFolder.empty() ? FindDataFolder(argv0) : WithTrailingSlash(options.dataFolder);
  start.date = options.date;
  return start;
}

// Start-up and the main loop. A data error ends them with its report on standard error and, when
// a window is open, on screen.
int RunSession(ProgramState& s, const StartOptions& start, SdlWindow* window) {
  int code = 0;
  try {
    StartProgram(s, start);
    MainLoop(s);
  } catch (const DataError& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    if (window != nullptr) window->ShowError(s.screen, error.what());
    code = 1;
  }
  ExitProgram(s);
  return code;
}

int RunInWindow(ProgramState& s, const StartOptions& start) {
  SdlWindow window;
  s.input = &window;
  int code = RunSession(s, start, &window);
  s.input = nullptr;
  return code;
}

int RunHeadless(ProgramState& s, const StartOptions& start, const AppOptions& options) {
  ScriptInput input =
      options.scriptFile.empty() ? ScriptInput("") : ScriptInput::FromFile(options.scriptFile);
  s.input = &input;
  int code = RunSession(s, start, nullptr);
  s.input = nullptr;
  if (!options.screenshotFile.empty()) WritePagePng(s.screen, options.screenshotFile);
  return code;
}

}  // namespace

int RunProgram(const AppOptions& options, const char* argv0) {
  StartOptions start = StartOptionsOf(options, argv0);
  // The state holds every table of the program: too large for the stack.
  auto state = std::make_unique<ProgramState>();
  return options.headless ? RunHeadless(*state, start, options) : RunInWindow(*state, start);
}

}  // namespace skyrond
