// The polling loop of the program and the pointer handling it does every turn.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// One key and one mouse state per turn, dispatched; returns when the user exits (Alt-X, the exit
// button, or the input source closing).
void MainLoop(ProgramState& s);

}  // namespace skyrond
