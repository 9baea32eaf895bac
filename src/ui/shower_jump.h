// The jump to a shower's maximum: the clock moves to the minute of the maximum listed for it
// (showers/shower_maximum.h), and the detail chart shows the shower's radiant.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// A left click on line `line` of the main list viewer (line i + 1 of the view is shower i): the
// clock moves to the maximum of that shower (ShowerMaximumTime from the clock's date); the
// ActiveShowerList and the RadiantTable for that time; the entry with the shower's code becomes
// selectedShower and listLine and the detail chart is centred on its radiant at zoom 2 (the list
// viewer closes); then the recompute pass. Nothing for a line without a shower.
void JumpFromShowerList(ProgramState& s, int line);

// Entry `entry` of the ActiveShowerList (none for 0) becomes selectedShower and listLine and the
// detail chart is centred on its radiant at zoom 2, the list viewer closed; then the recompute
// pass. The side panel's shower rows and the jump to a maximum end here.
void ShowListedShower(ProgramState& s, int entry);

}  // namespace skyrond
