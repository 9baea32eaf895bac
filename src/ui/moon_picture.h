// The Moon's phase in the square (-120, 195)-(-80, 235) of the main screen: a grey disc of radius
// 16 on black, with the lit limb, the terminator and the lit part in yellow.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// elongationDeg: the Moon's elongation east of the Sun, degrees 0..360 (waxing below 180).
void DrawMoonPicture(ProgramState& s, float elongationDeg);

}  // namespace skyrond
