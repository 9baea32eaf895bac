// The four sky charts of the observation sheet: three all-sky charts of the site's sky at 21:00,
// 0:00 and 3:00 of the night in the upper right, and a large detail chart around the radiant of
// the selected shower in the lower right, each in the sheet's own chart (SheetDrawing::chart)
// with the Sheet target and the instant it shows. The radiants and the antihelion source are
// those of the clock's instant.
#pragma once

#include "astro/frames.h"
#include "core/program_state.h"
#include "sheet/sheet_drawing.h"

namespace skyrond {

// Centres (840, 1240), (1295, 1240) and (1750, 1240), radius 220 (scale 140, so the horizon is
// at 219.9), each clipped to its circle: the sky at 21:00, 24:00 and 27:00 of the clock's date.
void DrawSheetAllSkyCharts(ProgramState& s, SheetDrawing& d);

// Gnomonic, scale 800 around the radiant of selectedShower at the clock's instant, centred at
// (1280, 500) and clipped to x 620..1940, y 50..950.
void DrawSheetDetailChart(ProgramState& s, SheetDrawing& d);

// The radiant of selectedShower at the clock's instant, the centre of the detail chart.
Equatorial SheetDetailCentre(const ProgramState& s);

}  // namespace skyrond
