// The full redraw of the sky chart and its frame.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void DrawSkyChart(ProgramState& s);

}  // namespace skyrond
