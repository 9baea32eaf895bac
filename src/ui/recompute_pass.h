// The recompute-and-redraw pass that every change of date, time, site or catalogue leads to.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Refreshes every derived value in its fixed order (clock, the locality editor when requested,
// Sun and Moon, rise and set times, the panel with the shower rows, planets, radiants, then the
// chart when chartDirty is set and the night graph when it is open) and returns to the loop.
void RecomputeAndRedraw(ProgramState& s);

}  // namespace skyrond
