// The Sun, the Moon, the planets, the antihelion source and the radiants on the sky chart.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Saturn, Jupiter, Mars, then the Sun, Mercury and Venus farthest first, then the Moon.
void DrawBodies(ProgramState& s);
void DrawMoonPhase(ProgramState& s, float x, float y);
// The antihelion source mark with "ANT".
void DrawAntihelion(ProgramState& s);
// The radiants of the active showers with their codes.
void DrawRadiants(ProgramState& s);

}  // namespace skyrond
