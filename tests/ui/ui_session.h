// A started program for the screen tests: the state after start-up with a fixed date, driven
// by script text through the real main loop.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "platform/script_input.h"
#include "program/startup.h"

namespace skyrond::testing {

struct Session {
  std::unique_ptr<ProgramState> state;
  std::unique_ptr<ScriptInput> input;

  ProgramState& s() { return *state; }
  // Runs the main loop over the script (see ScriptInput) until it ends.
  void Run(const std::string& script);
};

// catalogueChoice of the IMO 2006 and 2007 lists, which the tests of the shower tools were
// written for.
constexpr int kImo2006 = 1;
constexpr int kImo2007 = 2;

// Start-up with the data folder (trailing slash), the date and the catalogue (default the
// newest); the first screen is drawn.
Session StartSession(const std::string& dataFolder, std::array<int, 3> date,
                     std::optional<int> catalogueChoice = std::nullopt);
// Start-up with these options.
Session StartSession(const StartOptions& options);

// The small complete data folder tests/fixtures/skd/.
std::string FixtureDataFolder();

// A fresh copy of a data folder, with a trailing slash, for tests that write into it.
std::string CopyOfDataFolder(const std::string& folder);

}  // namespace skyrond::testing
