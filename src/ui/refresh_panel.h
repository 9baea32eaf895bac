// The values of the side panel, rewritten by every recompute pass.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Redraws the panel's values: the clock line with the selected field in colour 4, universal
// time, weekday, the Sun and Moon values, rise and set times, sky state, the catalogue label, the
// Moon picture and the active shower rows; then an open ZHR calculator is recomputed.
void RefreshPanel(ProgramState& s);

}  // namespace skyrond
