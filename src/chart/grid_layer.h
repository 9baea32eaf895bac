// The coordinate grid layers of the sky chart.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Equatorial grid in colour 9 (the equator in colour 1), followed by the ecliptic.
void DrawEquatorialGrid(ProgramState& s);
// The ecliptic of date: start points in colour 14, joins dashed in colour 6.
void DrawEcliptic(ProgramState& s);

}  // namespace skyrond
