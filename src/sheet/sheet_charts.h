// The four sky charts of the observation sheet: three all-sky charts of the site's sky at 21:00,
// 0:00 and 3:00 of the night in the upper right, and a large detail chart around the radiant of
// the selected shower in the lower right. Both run with sheetMode 1 and the Sheet target.
#pragma once

#include "core/program_state.h"
#include "sheet/sheet_drawing.h"

namespace skyrond {

// Centres (840, 1240), (1295, 1240) and (1750, 1240), radius 220 (scale 140, so the horizon is
// at 219.9), each clipped to its circle. The second and third charts belong to hours 24 and 27 of
// the clock's date; the clock is restored afterwards.
void DrawSheetAllSkyCharts(ProgramState& s, SheetDrawing& d);

// Gnomonic, scale 800 around the radiant of selectedShower, centred at (1280, 500) and clipped to
// x 620..1940, y 50..950. Leaves ChartView (and chartMode, zoomStep) with this view: the detail
// chart at zoom step 4 around the radiant.
void DrawSheetDetailChart(ProgramState& s, SheetDrawing& d);

}  // namespace skyrond
