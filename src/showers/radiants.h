// Radiant positions of the listed showers at the clock's instant: the RadiantTable.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Fills RadiantTable entries 1..activeCount (radians, single precision) for the clock's instant
// (AstroTime.mjd) by interpolating each shower's drift table; entries beyond activeCount are not
// touched. Position j of a table stands for the day driftRefMjd + 5 (j - 1). With
// d = mjd - driftRefMjd (days), the segment from position k = floor(d / 5) + 1 (the last one on or
// before the day), kept within 1..driftCount - 1, gives value = f (p[k+1] - p[k]) + p[k] with
// f = (d + 5) / 5 - k: between two positions the radiant lies between them, and before the first
// and after the last position the first or the last segment is extrapolated. The table of
// code "COM" and that of every shower whose period runs over the year end starts in December: in
// January its reference moves back to the same date of the year before (365 days, or 366 when
// the clock's year is a leap year), so that January continues the December table.
// A one-position table gives that position. Right ascensions are not reduced to 0..360 degrees
// (the "SPI" values above 360 stay as they are).
//
// A shower without drift positions (driftCount below 1) has no radiant: known[e] is false and
// ra[e], dec[e] are 0. Every other entry gets known[e] = true.
void ComputeRadiants(ProgramState& s);

}  // namespace skyrond
