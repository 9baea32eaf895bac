// Rise, set and twilight times of the clock's date (local clock hours; 99.99 = no event) and the
// sky state for the Sun's altitude.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// The times at which an object fixed at (ra, dec) crosses -0.817, -6, -12 and -18 degrees:
// entries 0..3 when setting, 4..7 when rising.
void EventTimes(ProgramState& s, float ra, float dec, bool rising);
// Moonrise and moonset for yesterday, today and tomorrow, the Sun's evening and morning events
// and its noon altitude. Expects SaveClock to have run; restores the clock.
void ComputeRiseSet(ProgramState& s);
// The sky-state label and colour for sunAltitude.
void SetSkyState(ProgramState& s);

}  // namespace skyrond
