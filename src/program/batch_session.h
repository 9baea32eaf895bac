// The program started without a window and without input, for the batch commands: the same
// start-up as the interactive program, so that a command computes and draws exactly what the
// screen would show.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/program_state.h"
#include "platform/script_input.h"
#include "program/startup.h"

namespace skyrond {

class BatchSession {
 public:
  // StartProgram with an empty input; throws DataError as start-up does.
  explicit BatchSession(const StartOptions& options);
  ~BatchSession();
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  ProgramState& State() { return *state_; }

 private:
  std::unique_ptr<ScriptInput> input_;
  std::unique_ptr<ProgramState> state_;  // too large for the stack
};

// Moves the program to site `site` of the locality list and to the time of day (hour, minute) of
// the clock's date, then redraws the panel frame, which runs the recompute pass.
void UseSiteAndTime(ProgramState& s, std::optional<int> site,
                    std::optional<std::array<int, 2>> time);

}  // namespace skyrond
