// The showers active on the clock's date: the ActiveShowerList.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// Fills the ActiveShowerList for the clock's local date as the user set it (its day, month and
// year; never a time a pass has moved): the main showers of slots 1..mainCount, then the daytime
// streams of slots 41..53, each when the date lies within its period (shower_at_instant.h:
// IsActiveOnDate), a main shower's period over the year end read as such. The screen, the
// report, the zhr and the sheet commands all list by this one rule.
//
// The list has room for every slot, so every active shower is listed.
void BuildActiveShowerList(ProgramState& s);

// The codes of the listed showers, entry 1 first.
std::vector<std::string> ListedCodes(const ProgramState& s);

// The last entry of the ActiveShowerList whose shower has this code; 0 when none has. (A code
// stands twice only where a list has a shower that catday.tab also holds as a daytime stream.)
int ActiveEntryWithCode(const ProgramState& s, const std::string& code);

// True when slot, a listed shower, is active through the year-end test (its period runs over the
// year end); the side panel shows such a name as stored, without symbol processing.
bool ListedByYearEndTest(const ProgramState& s, int slot);

}  // namespace skyrond
