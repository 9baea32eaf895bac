// The program's own mouse pointer: a 17 x 17 XOR image whose centre is the hot spot.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Draws the three nested L shapes at the page centre and saves them as the pointer image.
void MakePointerImage(ProgramState& s);
// XORs the pointer image at (pointerX, pointerY): the first call hides it, the second shows it.
// Every routine that draws over the screen calls it before and after drawing.
void TogglePointer(ProgramState& s);

}  // namespace skyrond
