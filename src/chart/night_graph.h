// The "Graphic information" panel: a strip from noon to the next noon showing the dark hours,
// when the Moon is up and how high the chosen shower's radiant stands.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// The panel with the pointer hidden while it is drawn.
void DrawNightGraph(ProgramState& s);
// The panel alone, for a caller that has hidden the pointer already (the chart redraw): toggling
// it again there would leave a copy of the pointer in the panel.
void DrawNightGraphPanel(ProgramState& s);

}  // namespace skyrond
