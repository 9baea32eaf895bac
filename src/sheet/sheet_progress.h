// What the screen shows of the observation sheet: a ten-box progress indicator while it is drawn
// and then, in its place, the path of the written file or the reason it could not be written.
// The pointer is hidden while either is drawn.
#pragma once

#include <string>

#include "core/program_state.h"
#include "sheet/sheet_canvas.h"

namespace skyrond {

// The first call saves the screen under the indicator and clears it to colour 15; every call
// draws the ten boxes of colour 1 (the first progressCount filled, the rest outlined) and counts
// one more, and shows the page.
void SheetProgress(ProgramState& s, SheetCanvas& c);
// Puts back what the indicator covered.
void RemoveSheetProgress(ProgramState& s, SheetCanvas& c);
// A one-line or wrapped message in text cells over the chart, from the indicator's row (colour 1
// on the page colour, colour 4 for an error); the next chart redraw removes it.
void ShowSheetMessage(ProgramState& s, const std::string& text, bool error);

}  // namespace skyrond
