// The layers of the sheet's sky charts: the same kinds as on the screen with the sheet's own
// steps, limits and colours. Each draws in the canvas's current penColour (the ecliptic always in
// colour 43) under its current clip mode, through the projection of the sheet's chart being
// drawn (SheetDrawing::chart, its view with the Sheet target and its own instant); a point counts
// only when the projection accepts it.
#pragma once

#include "core/program_state.h"
#include "sheet/sheet_drawing.h"

namespace skyrond {

// The outline segments of "mw1.dat" whose projected ends are at most 500 pixels apart.
void SheetMilkyWayOutlines(const ProgramState& s, SheetDrawing& d);
// A flood fill from every seed of "mw3.dat" that lies on the chart: on an all-sky chart (clip
// mode 1) not below 0.01 radian of altitude, on the detail chart (clip mode 2) more than 10 pixels
// inside the clip rectangle.
void SheetMilkyWayFills(const ProgramState& s, SheetDrawing& d);
// The ecliptic of date in steps of 2.5 degrees; points farther than about 134 degrees from the
// chart centre (and points the projection rejects) lift the pen.
void SheetEcliptic(SheetDrawing& d);
// The constellation figures, segments whose projected ends are at most 500 pixels apart.
void SheetFigures(const ProgramState& s, SheetDrawing& d);
// The B1875 boundaries precessed to J2000 in 0.02 radian steps; a step longer than about 316
// pixels is not drawn.
void SheetBoundaries(const ProgramState& s, SheetDrawing& d);
// The first three characters of each label of "const.txt", 12 pixels apart.
void SheetConstellationNames(const ProgramState& s, SheetDrawing& d);
// The detail chart's grid in colour 7: meridians every 10 degrees, labelled once below the
// chart, and parallels every 10 degrees, labelled once right of it.
void SheetGrid(const ProgramState& s, SheetDrawing& d);
// The chart's stars (SheetChart::stars) as discs: radius 5 - magnitude in colour 0 on an all-sky
// chart; on the detail chart radius 8 - magnitude in colour 0 with a one-pixel rim of colour 15.
void SheetStars(SheetDrawing& d, bool detail);

}  // namespace skyrond
