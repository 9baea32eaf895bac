// The mouse in the main loop: the pointer and its read-out on text row 4. Screen areas are
// logical coordinates; a range a..b includes both ends.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Reads the mouse into buttons, mouseX and mouseY (clamped to x -312..311, y -231..231), pauses
// 0.1 s while the left button is down, and when the pointer has moved draws it at the new place
// and updates the read-out on text row 4. Returns true when the pointer moved.
bool PollMouse(ProgramState& s);

// Blanks every value of the read-out and writes them again for the pointer where it stands, as
// far as it points at the sky (after a change of site nothing of the old site's read-out stays).
void RewriteReadout(ProgramState& s);

// Sets pointedRA, pointedDec and pointedDistance for the sky under (mouseX, mouseY) as the
// read-out does: anywhere in the all-sky view, inside the chart area on the detail chart. Returns
// false where the detail chart has no read-out.
bool UpdatePointedSky(ProgramState& s);

// An angle in radians as "ddd mm" (width 3) or "dd mm" (width 4).
std::string FormatAngleReadout(float angle, int width);

}  // namespace skyrond
