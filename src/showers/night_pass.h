// The pass of the clock's instant, in its one order: the astronomy (astro/astronomy_pass.h: the
// clock's time quantities, the Sun and the Moon, the rise, set and twilight times of the date,
// the planets), then the showers listed for the clock's date (activity.h) and their radiants at
// the instant (radiants.h). The screen's recompute pass, the jump to a maximum and the batch
// commands all run it.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void ComputeNightPass(ProgramState& s);

}  // namespace skyrond
