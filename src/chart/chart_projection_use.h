// Small helpers the chart layers share for projecting points.
#pragma once

#include "chart/projection.h"
#include "core/program_state.h"

namespace skyrond {

// Projects (ra, dec), or a place given by its direction, with the visible flag set first; false
// when the projection rejects the point, which then leaves p unchanged.
inline bool ProjectVisible(ChartView& v, int viewMode, const SkyDirection& place, ChartPoint& p) {
  v.visible = true;
  ChartPoint q = ProjectToChart(v, viewMode, place);
  if (!v.visible) return false;
  p = q;
  return true;
}
inline bool ProjectVisible(ChartView& v, int viewMode, float ra, float dec, ChartPoint& p) {
  return ProjectVisible(v, viewMode, DirectionOf(ra, dec), p);
}

// The screen's chart.
inline bool ProjectVisible(ProgramState& s, const SkyDirection& place, ChartPoint& p) {
  return ProjectVisible(s.chartView, s.chartMode, place, p);
}
inline bool ProjectVisible(ProgramState& s, float ra, float dec, ChartPoint& p) {
  return ProjectVisible(s.chartView, s.chartMode, DirectionOf(ra, dec), p);
}

// ProjectVisible for a radiant or the antihelion source: the all-sky view also rejects one whose
// centre is below the horizon, so that no sliver of its circle nor its label shows beyond the
// horizon. The detail chart keeps the projection's own test: its ground covers such a mark.
inline bool ProjectMarkVisible(ChartView& v, int viewMode, float ra, float dec, ChartPoint& p) {
  if (viewMode == kAllSkyView && CosFromCentre(v, ra, dec) < 0) return false;
  return ProjectVisible(v, viewMode, ra, dec, p);
}

inline bool ProjectMarkVisible(ProgramState& s, float ra, float dec, ChartPoint& p) {
  return ProjectMarkVisible(s.chartView, s.chartMode, ra, dec, p);
}

}  // namespace skyrond
