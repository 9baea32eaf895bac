// The full redraw of the sky chart and its frame.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void DrawSkyChart(ProgramState& s);

// The screen's chart shows the clock's instant at the current site: its view takes the time
// scales the pass left in AstroTime (DrawSkyChart does so itself, the pass after the astronomy).
void SetScreenChartInstant(ProgramState& s);

// The side-panel row of the selected shower (x -312..-137, 16 pixels from y -32 - 16
// selectedShower) copied above the detail chart, top-left corner (5, 208). The caller hides the
// pointer.
void DrawSelectedShowerStrip(ProgramState& s);

}  // namespace skyrond
