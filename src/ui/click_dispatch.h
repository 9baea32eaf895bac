// What the main loop does with a click: the left-click areas, tested in their fixed order, and
// the right click on the chart. Screen areas are logical coordinates; a range a..b includes both
// ends.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// The dispatcher of a left click at (mouseX, mouseY); the areas are tested in their fixed order
// and the first one that acts ends the click.
void LeftClick(ProgramState& s);

// The dispatcher of a right click at (mouseX, mouseY): the radiant direction arrow on the chart.
void RightClick(ProgramState& s);

// The toolbar icon 1..14 under a point, 0 outside the icon row.
int ToolbarIcon(float x, float y);

}  // namespace skyrond
