// The radiant direction arrow: from a clicked chart point, a short arc along the great circle
// from the chosen shower's radiant through that point, with an arrowhead pointing away from the
// radiant. A meteor of that shower seen there moves along the arrow.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Radiant-centred coordinates: b = 90 degrees minus the distance from the radiant, q the
// position angle around it (radians).
struct RadiantFrame {
  float b, q;
};

RadiantFrame SkyToRadiantFrame(float ra, float dec, float raRad, float decRad);
void RadiantFrameToSky(float b, float q, float raRad, float decRad, float& ra, float& dec);

// Draws the arrow for the clicked sky position (raClick, decClick) and the radiant; clipped to
// the chart area, it disappears with the next chart redraw.
void DrawRadiantArrow(ProgramState& s, float raClick, float decClick, float raRad, float decRad);

// The right click at the chart point (x, y): the arrow from the sky under the pointer (pointedRA,
// pointedDec of the read-out) for the radiant of active shower listLine. Nothing while the
// shower list fills the chart area (showerListOpen = 1), outside x -120..310, y -230..174 (ends
// included), or when listLine names no active shower with a radiant.
void OnChartRightClick(ProgramState& s, float x, float y);

}  // namespace skyrond
