// The program started without a window and without input, for the batch commands: the same
// start-up as the interactive program, so that a command computes and draws exactly what the
// screen would show.
#pragma once

#include <memory>

#include "core/program_state.h"
#include "platform/script_input.h"
#include "program/startup.h"

namespace skyrond {

class BatchSession {
 public:
  // StartProgram with an empty input; throws DataError as start-up does.
  explicit BatchSession(const StartOptions& options);
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  ProgramState& State() { return *state_; }

 private:
  std::unique_ptr<ScriptInput> input_;
  std::unique_ptr<ProgramState> state_;  // too large for the stack
};

}  // namespace skyrond
