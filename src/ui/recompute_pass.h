// The recompute-and-redraw pass that every change of date, time, site or catalogue leads to.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Refreshes every derived value in its fixed order (clock, the locality editor when requested,
// the astronomy of the pass (astro/astronomy_pass.h: Sun and Moon, rise and set times, planets),
// the panel with the shower rows, radiants, then the chart when chartDirty is set and the night
// graph when it is open) and returns to the loop.
void RecomputeAndRedraw(ProgramState& s);

}  // namespace skyrond
