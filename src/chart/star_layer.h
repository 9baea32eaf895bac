// The stars and the Milky Way of the sky chart.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Selects the visible star zones and projects their stars into the star list.
void BuildStarList(ProgramState& s);
void DrawStars(ProgramState& s);
void DrawStarSymbol(ProgramState& s, float x, float y, int mag10);
// Outlines, the horizon circle of the all-sky view, and fills, all in colour 5.
void DrawMilkyWay(ProgramState& s);

}  // namespace skyrond
