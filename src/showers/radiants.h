// Radiant positions of the listed showers at the clock's instant: the RadiantTable.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Fills RadiantTable entries 1..activeCount (radians, single precision) with each listed
// shower's radiant at the clock's instant (shower_at_instant.h: RadiantAt, the drift table's
// positions standing for 21:00 local time of their days, held at the table's ends outside it);
// entries beyond activeCount are not touched. A shower without drift positions has no radiant:
// known[e] is false and ra[e], dec[e] are 0. Every other entry gets known[e] = true.
void ComputeRadiants(ProgramState& s);

}  // namespace skyrond
