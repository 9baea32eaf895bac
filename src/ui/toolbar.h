// The toolbar row: the 14 icons, the step-up, step-down and redraw buttons, the exit button and
// the double screen frame.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void DrawToolbar(ProgramState& s);

}  // namespace skyrond
