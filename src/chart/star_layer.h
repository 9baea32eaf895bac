// The stars and the Milky Way of the sky chart.
#pragma once

#include <vector>

#include "core/program_state.h"

namespace skyrond {

// The stars of the visible star zones down to magnitude 5.5 (all-sky view) or 7.0 (detail chart),
// projected in the view; on the screen only those within the chart area.
std::vector<StarEntry> ProjectedStars(const ProgramState& s, ChartView& v, int viewMode);
// The screen's star list: ProjectedStars of chartView in the view mode chartMode.
void BuildStarList(ProgramState& s);
void DrawStars(ProgramState& s);
void DrawStarSymbol(ProgramState& s, float x, float y, int mag10);
// Outlines, the horizon circle of the all-sky view, and fills, all in colour 5.
void DrawMilkyWay(ProgramState& s);

}  // namespace skyrond
