// The flood fill of the observation sheet: a scan-line fill with a stack of seeds.
#pragma once

#include "sheet/canvas.h"

namespace skyrond {

// Fills the region around (x, y) with penColour up to its border: pixels that already have
// penColour, the canvas edge, and what the clip mode leaves out (so a fill never leaves its
// chart). Each run is filled to the right and then to the left of its start; the neighbouring
// rows of the run give seeds (one per group of fillable pixels) on a stack that grows as needed,
// so no part of the region is left unfilled; the fill goes on row by row in its direction and
// then takes the oldest seed not yet used. A start on a border pixel changes nothing.
void SheetFloodFill(Canvas& c, float x, float y);

}  // namespace skyrond
