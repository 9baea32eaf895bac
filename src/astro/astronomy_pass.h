// The astronomy of one recompute pass, in its order: the clock's time quantities, the Sun and the
// Moon, the rise, set and twilight times (kept while the date and the site stay), the planets;
// what ComputeSun, ComputeMoon, ComputeRiseSet and ComputePlanets store, each computed once.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// For the clock as it stands; leaves AstroTime describing the clock's instant.
void ComputeAstronomyPass(ProgramState& s);

}  // namespace skyrond
