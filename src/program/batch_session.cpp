#include "program/batch_session.h"

namespace skyrond {

BatchSession::BatchSession(const StartOptions& options)
    : input_(std::make_unique<ScriptInput>("")), state_(std::make_unique<ProgramState>()) {
  state_->input = input_.get();
  StartProgram(*state_, options);
}

}  // namespace skyrond
