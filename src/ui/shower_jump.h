// The jump to a shower's maximum: the clock moves to the moment the Sun passes the solar longitude
// listed for the maximum, and the detail chart shows the shower's radiant.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// SearchShowerMaximum from day `day - 1` of `month`; the ActiveShowerList and the RadiantTable for
// the time found; the last entry with this code becomes selectedShower and listLine and the
// detail chart is centred on its radiant at zoom 2 (the list viewer closes); then the recompute
// pass.
void JumpToShowerMaximum(ProgramState& s, const std::string& code, float month, float day,
                         float targetDeg);

// A left click on line `line` of the main list viewer (line i + 1 of the view is shower i): the
// jump to the maximum listed on that shower's catalogue line. Nothing for a line without a
// shower.
void JumpFromShowerList(ProgramState& s, int line);

// Entry `entry` of the ActiveShowerList (none for 0) becomes selectedShower and listLine and the
// detail chart is centred on its radiant at zoom 2, the list viewer closed; then the recompute
// pass. The side panel's shower rows and the jump to a maximum end here.
void ShowListedShower(ProgramState& s, int entry);

}  // namespace skyrond
