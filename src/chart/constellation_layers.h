// The constellation layers of the sky chart and the limiting-magnitude areas.
#pragma once

#include "astro/transforms.h"
#include "core/program_state.h"

namespace skyrond {

// Constellation stick figures in colour 12.
void DrawFigures(ProgramState& s);
// First-order precession of a B1875 boundary point to J2000 (1.25 centuries), radians.
Equatorial PrecessB1875(float ra, float dec);
// The most steps of `step` radians a boundary piece from `from` to `to` takes, one more for
// rounding: the loops count them, so that they end whatever the values (a float of 4.2e6 no
// longer moves when 0.2 is added). 0 for a piece whose from exceeds its to (the padding form).
int MaxBoundarySteps(float from, float to, float step);
// IAU boundaries (equinox B1875, precessed when drawn), dashed in colour 3.
void DrawBoundaries(ProgramState& s);
// The three-letter abbreviations of the constellation labels, in colour 3.
void DrawConstellationNames(ProgramState& s);
// The 30 limiting-magnitude areas in colour 9 with their numbers in colour 4.
void DrawLmAreas(ProgramState& s);

}  // namespace skyrond
