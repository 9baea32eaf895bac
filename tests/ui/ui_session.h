// A started program for the screen tests: the state after start-up with a fixed date, driven
// by script text through the real main loop.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/program_state.h"
#include "platform/script_input.h"

namespace skyrond::testing {

struct Session {
  Session() = default;
  Session(Session&&) = default;
  ~Session();

  std::unique_ptr<ProgramState> state;
  std::unique_ptr<ScriptInput> input;

  ProgramState& s() { return *state; }
  // Runs the main loop over the script (see ScriptInput) until it ends.
  void Run(const std::string& script);
};

// Start-up with the data folder (trailing slash) and the date; the first screen is drawn.
Session StartSession(const std::string& dataFolder, std::array<int, 3> date);

// The small complete data folder tests/fixtures/skd/.
std::string FixtureDataFolder();

// A fresh copy of a data folder, with a trailing slash, for tests that write into it.
std::string CopyOfDataFolder(const std::string& folder);

}  // namespace skyrond::testing
