// Small helpers the chart layers share for projecting points.
#pragma once

#include "chart/projection.h"
#include "core/program_state.h"

namespace skyrond {

// Projects (ra, dec) with the visible flag set first; false when the projection rejects the
// point, which then leaves p unchanged.
inline bool ProjectVisible(ProgramState& s, float ra, float dec, ChartPoint& p) {
  s.chartView.visible = true;
  ChartPoint q = ProjectToChart(s, ra, dec);
  if (!s.chartView.visible) return false;
  p = q;
  return true;
}

}  // namespace skyrond
