// What the main loop does with one turn's key and mouse state: the pointer and its read-out, the
// left-click areas, Esc, Enter, the arrow keys and Alt-X, and the clock-field steps.
//
// Screen areas are logical coordinates; a range a..b includes both ends.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Reads the mouse into buttons, mouseX and mouseY (clamped to x -312..311, y -231..231), pauses
// 0.1 s while the left button is down, and when the pointer has moved draws it at the new place
// and updates the read-out on text row 4. Returns true when the pointer moved.
bool PollMouse(ProgramState& s);

// Sets pointedRA, pointedDec and pointedDistance for the sky under (mouseX, mouseY) as the
// read-out does: anywhere in the all-sky view, inside the chart area on the detail chart. Returns
// false where the detail chart has no read-out.
bool UpdatePointedSky(ProgramState& s);

// The dispatcher of a left click at (mouseX, mouseY); the areas are tested in their fixed order
// and the first one that acts ends the click.
void LeftClick(ProgramState& s);

// The dispatcher of a right click at (mouseX, mouseY): the radiant direction arrow on the chart.
void RightClick(ProgramState& s);

// The toolbar icon 1..14 under a point, 0 outside the icon row.
int ToolbarIcon(float x, float y);

// Esc (closes every open panel in turn), Enter (closes the shower list), the arrow keys and Alt-X
// in keyText; other keys are ignored.
void HandleKey(ProgramState& s);

// Adds delta to the selected clock field (1 month, 2 day, 3 year, 4 hour, 5 minute) and runs the
// recompute pass, which carries the change into the other fields.
void StepClockField(ProgramState& s, int delta);
// Selects the clock field to the left (-1) or right (+1), 1 and 5 wrapping, then the pass.
void SelectClockField(ProgramState& s, int direction);

// An angle in radians as "ddd mm" (width 3) or "dd mm" (width 4).
std::string FormatAngleReadout(float angle, int width);

}  // namespace skyrond
