// The recompute-and-redraw pass that every change of date, time, site or catalogue leads to.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Refreshes every derived value in its fixed order and returns to the loop: the locality editor
// when it was requested (which runs the pass again for the chosen site); else the pass of the
// clock's instant (showers/night_pass.h: the astronomy, the listed showers, the selection kept on
// its showers, the radiants), the panel with its shower rows (and the ZHR calculator when it is
// open, from this pass's radiants), then the chart when chartDirty is set and the night graph
// when it is open.
void RecomputeAndRedraw(ProgramState& s);

}  // namespace skyrond
