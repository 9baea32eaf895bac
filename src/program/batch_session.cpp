#include "program/batch_session.h"

namespace skyrond {

BatchSession::BatchSession(const StartOptions& options)
    : input_(std::make_unique<ScriptInput>("")), state_(std::make_unique<ProgramState>()) {
  state_->input = input_.get();
  try {
    StartProgram(*state_, options);
  } catch (...) {
    ExitProgram(*state_);
    throw;
  }
}

BatchSession::~BatchSession() {
  ExitProgram(*state_);
  state_->input = nullptr;
}

}  // namespace skyrond
