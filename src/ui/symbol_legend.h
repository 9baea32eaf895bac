// The legend of the body symbols (Mercury, Venus, Mars, Jupiter, Saturn, the Sun, the Moon) shown
// by the help screen.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// The seven symbols one under the other from (x0, y0), 20 pixels apart, each with its name in the
// stroke font 10 pixels to the right.
void DrawSymbolLegend(ProgramState& s, float x0, float y0);

}  // namespace skyrond
