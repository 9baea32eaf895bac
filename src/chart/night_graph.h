// The "Graphic information" panel: a strip from noon to the next noon showing the dark hours,
// when the Moon is up and how high the chosen shower's radiant stands.
#pragma once

#include <vector>

#include "core/program_state.h"

namespace skyrond {

// A stretch of the noon-to-noon strip, in hours after noon (0..24).
struct StripStretch {
  float from = 0;
  float to = 0;
};

// The stretches of the strip in which the Moon is up, from the rise and set of the clock's date
// (its evening, hours 0..12 of the strip) and of the next date (its morning, 12..24), in local
// clock hours with kNoEvent for none; the whole strip when the date has neither a rise nor a set
// and the Moon is up. The night graph of the screen and the sheet draw them.
std::vector<StripStretch> MoonUpStretches(float riseToday, float setToday, float riseTomorrow,
                                          float setTomorrow, bool moonUp);

// The panel with the pointer hidden while it is drawn.
void DrawNightGraph(ProgramState& s);
// The panel alone, for a caller that has hidden the pointer already (the chart redraw): toggling
// it again there would leave a copy of the pointer in the panel.
void DrawNightGraphPanel(ProgramState& s);

}  // namespace skyrond
