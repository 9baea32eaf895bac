// The showers active on the clock's date: the ActiveShowerList.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// Fills the ActiveShowerList for the clock's local date as the user set it (its day, month and
// year; never a time a pass has moved): the main showers of slots 1..mainCount, then the daytime
// streams of slots 41..53, each when the date lies within its period (shower_at_instant.h:
// IsActiveOnDate), a main shower's period over the year end read as such. A daytime stream
// that the main list holds too (StreamInMainList) is not listed: the main list is the newer
// source. The screen, the report, the zhr and the sheet commands all list by this one rule.
//
// The list has room for every slot, so every active shower is listed.
void BuildActiveShowerList(ProgramState& s);

// True for a daytime stream (slot 41..53) whose code a shower of the main list has as well, as
// the 2026 list holds the daytime Arietids (ARI) and Sextantids (DSX) of "catday.tab".
bool StreamInMainList(const ProgramState& s, int slot);

// The codes of the listed showers, entry 1 first.
std::vector<std::string> ListedCodes(const ProgramState& s);

// The entry of the ActiveShowerList whose shower has this code; 0 when none has.
int ActiveEntryWithCode(const ProgramState& s, const std::string& code);

// True when slot, a listed shower, is active through the year-end test (its period runs over the
// year end); the side panel shows such a name as stored, without symbol processing.
bool ListedByYearEndTest(const ProgramState& s, int slot);

}  // namespace skyrond
