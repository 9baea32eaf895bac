// The frame parts of the sky chart, drawn after the layers.
#pragma once

#include "core/program_state.h"

namespace skyrond {

void DrawCardinalPoints(ProgramState& s);
void DrawLmStrip(ProgramState& s);
void DrawZoomButtons(ProgramState& s);

}  // namespace skyrond
