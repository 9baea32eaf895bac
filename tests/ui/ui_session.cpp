/*
 * Starts a program state and drives it with scripts through the main loop. StartSession gives the
 * state an empty script and starts the program; later calls of Run replace the script, and the
 * state carries over from one to the next.
 */
#include "ui_session.h"

#include <filesystem>

#include "program/main_loop.h"
#include "program/startup.h"
#include "test_paths.h"

namespace skyrond::testing {

void Session::Run(const std::string& script) {
  input = std::make_unique<ScriptInput>(script);
  // The assignment above destroyed the previous script, so the state's plain pointer must be
  // renewed before the loop reads from it.
  state->input = input.get();
  // An exit requested in an earlier run would otherwise carry over into this one.
  state->exitRequested = false;
  MainLoop(*state);
}

Session StartSession(const std::string& dataFolder, std::array<int, 3> date,
                     std::optional<int> catalogueChoice) {
  StartOptions options;
  options.dataFolder = dataFolder;
  options.date = date;
  options.catalogueChoice = catalogueChoice;
  return StartSession(options);
}

Session StartSession(const StartOptions& options) {
  Session session;
  session.state = std::make_unique<ProgramState>();
  session.input = std::make_unique<ScriptInput>("");
  session.state->input = session.input.get();
  StartProgram(*session.state, options);
  return session;
}

std::string FixtureDataFolder() {
  return FixturePath("skd/");
}

std::string CopyOfDataFolder(const std::string& folder) {
  const std::string copy = MakeTempFolder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::copy_file(entry.path(), copy + entry.path().filename().string());
  }
  return copy;
}

}  // namespace skyrond::testing
