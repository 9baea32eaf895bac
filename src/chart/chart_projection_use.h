// Small helpers the chart layers share for projecting points.
#pragma once

#include "chart/projection.h"
#include "core/program_state.h"

namespace skyrond {

// Projects (ra, dec), or a place given by its direction, with the visible flag set first; false
// when the projection rejects the point, which then leaves p unchanged.
inline bool ProjectVisible(ProgramState& s, const SkyDirection& place, ChartPoint& p) {
  s.chartView.visible = true;
  ChartPoint q = ProjectToChart(s, s.chartMode, place);
  if (!s.chartView.visible) return false;
  p = q;
  return true;
}
inline bool ProjectVisible(ProgramState& s, float ra, float dec, ChartPoint& p) {
  return ProjectVisible(s, DirectionOf(ra, dec), p);
}

// ProjectVisible for a radiant or the antihelion source: the all-sky view also rejects one whose
// centre is below the horizon, so that no sliver of its circle nor its label shows beyond the
// horizon. The detail chart keeps the projection's own test: its ground covers such a mark.
inline bool ProjectMarkVisible(ProgramState& s, float ra, float dec, ChartPoint& p) {
  if (s.chartMode == kAllSkyView && CosFromCentre(s, ra, dec) < 0) return false;
  return ProjectVisible(s, ra, dec, p);
}

}  // namespace skyrond
