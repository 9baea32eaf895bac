// The ZHR calculator panel over the chart (toolbar icon 10): the table of the interval's values
// for the selected shower, each input a clicked text field of 5 characters, and the result of
// ComputeZhr. It is recomputed by every side-panel refresh while open and closed by Esc and by
// every full chart drawing.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Icon 10: zhrCalcOpen := 1, then the panel. When there is no panel to show (no shower selected,
// or a daytime stream), the calculator stays closed, so that its fields take no clicks.
void OpenZhrCalculator(ProgramState& s);

// Draws the whole panel for the selected shower and computes; returns false and draws nothing for
// a daytime stream or when no shower is selected. The inputs of another shower are cleared first
// (the typed r stays).
bool ZhrRecalculate(ProgramState& s);

// A left click into one of the eight input fields while the panel is open: reads the typed text
// at the field's cell, stores it and recomputes. False when the click lies in no field.
bool ZhrFieldClick(ProgramState& s, float x, float y);

}  // namespace skyrond
