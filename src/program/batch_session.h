// The program started without a window and without input, for the batch commands and the tests:
// the one start-up (startup.h) for the purpose its options name, so that a command computes and
// draws exactly what the screen would show, from only the files it needs.
#pragma once

#include <memory>

#include "core/program_state.h"
#include "program/startup.h"

namespace skyrond {

class BatchSession {
 public:
  // StartProgram with no input source; throws DataError as start-up does.
  explicit BatchSession(const StartOptions& options);
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  ProgramState& State() { return *state_; }

 private:
  std::unique_ptr<ProgramState> state_;  // too large for the stack
};

}  // namespace skyrond
