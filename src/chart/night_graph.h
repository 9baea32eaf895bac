// The "Graphic information" panel: a strip from noon to the next noon showing the dark hours,
// when the Moon is up and how high the chosen shower's radiant stands.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void DrawNightGraph(ProgramState& s);

}  // namespace skyrond
