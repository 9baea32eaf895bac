/*
 * Allocates a fresh program state and runs start-up on it.
 */
#include "program/batch_session.h"

namespace skyrond {

BatchSession::BatchSession(const StartOptions& options) : state_(std::make_unique<ProgramState>()) {
  StartProgram(*state_, options);
}

}  // namespace skyrond
