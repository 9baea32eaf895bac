// The showers active at the clock's instant: the ActiveShowerList.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// Fills the ActiveShowerList for the clock's instant (AstroTime.mjd, so ComputeAstroTime has run
// for the clock): the main showers of slots 1..mainCount, then the daytime streams of slots
// 41..53, each when its period holds the instant, begin <= mjd <= end. A main shower whose
// period runs over the year end (endMjd < beginMjd, both dates in the clock's year) is active
// when mjd >= beginMjd or mjd <= endMjd; daytime streams never get that test. First reloads the
// catalogue when the clock's year is not loadedYear, so that the stored MJDs belong to the
// displayed year.
//
// The list has room for every slot, so every active shower is listed. Throws DataError from the
// reload.
void BuildActiveShowerList(ProgramState& s);

// The codes of the listed showers, entry 1 first.
std::vector<std::string> ListedCodes(const ProgramState& s);

// The last entry of the ActiveShowerList whose shower has this code; 0 when none has. (A code
// stands twice only where a list has a shower that catday.tab also holds as a daytime stream.)
int ActiveEntryWithCode(const ProgramState& s, const std::string& code);

// True when the shower's period runs over the year end: its last day comes before its first in
// the clock's year (endMjd < beginMjd).
bool PeriodRunsOverYearEnd(const ShowerRecord& shower);

// True when slot, a listed shower, is active through the year-end test (its period runs over the
// year end); the side panel shows such a name as stored, without symbol processing.
bool ListedByYearEndTest(const ProgramState& s, int slot);

}  // namespace skyrond
