// Radiant positions of the listed showers at the clock's instant: the RadiantTable.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Fills RadiantTable entries 1..activeCount (radians, single precision) for the clock's instant
// (AstroTime.mjd) by interpolating each shower's drift table; entries beyond activeCount are not
// touched. Position j of a table stands for the day driftRefMjd + 5 (j - 1). With
// d = mjd - driftRefMjd (days), the segment k = floor(d / 5), kept within 1..driftCount - 1, is
// extended linearly: value = f (p[k+1] - p[k]) + p[k] with f = (d + 5) / 5 - k, so before the
// first and after the last position the first or the last segment is extrapolated. For code
// "COM" in January the reference moves back 365 days (its table starts in the December before).
// A one-position table gives that position. Right ascensions are not reduced to 0..360 degrees
// (the "SPI" values above 360 stay as they are).
//
// A shower without drift positions (driftCount below 1) has no radiant: known[e] is false and
// ra[e], dec[e] are 0. Every other entry gets known[e] = true.
void ComputeRadiants(ProgramState& s);

}  // namespace skyrond
