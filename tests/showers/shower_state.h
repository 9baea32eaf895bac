// A program state for the shower tests: a site one hour east of Greenwich (local time = UT + 1 h),
// the month names, a data folder and main catalogue, the committed planet series, and a clock set
// to a local date and time.
#pragma once

#include <string>

#include "core/program_state.h"
#include "imo_tables.h"

namespace skyrond::testing {

void PrepareShowerState(ProgramState& s, const std::string& folder, const std::string& file);

// Sets the clock to the local date and time and computes AstroTime for it.
void SetClock(ProgramState& s, CivilDate date, int hour = 21, int minute = 0);

// Makes the ActiveShowerList hold the one slot, as if only that shower were active.
void ListOnly(ProgramState& s, int slot);

// Right ascension and declination of RadiantTable entry e, degrees.
float RadiantRaDeg(const ProgramState& s, int e);
float RadiantDecDeg(const ProgramState& s, int e);

}  // namespace skyrond::testing
