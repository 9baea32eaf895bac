// The layers of the sky chart, drawn by DrawSkyChart in a fixed order. Each reads ChartView and
// the tables of ProgramState and draws through the screen layer.
#pragma once

#include "astro/transforms.h"
#include "core/program_state.h"

namespace skyrond {

// Equatorial grid in colour 9 (the equator in colour 1), followed by the ecliptic.
void DrawEquatorialGrid(ProgramState& s);
// The ecliptic of date: start points in colour 14, joins dashed in colour 6.
void DrawEcliptic(ProgramState& s);
// Constellation stick figures in colour 12.
void DrawFigures(ProgramState& s);
// First-order precession of a B1875 boundary point to J2000 (1.25 centuries), radians.
Equatorial PrecessB1875(float ra, float dec);
// IAU boundaries (equinox B1875, precessed when drawn), dashed in colour 3.
void DrawBoundaries(ProgramState& s);
// The three-letter abbreviations read from "const.txt", in colour 3.
void DrawConstellationNames(ProgramState& s);
// The 30 limiting-magnitude areas in colour 9 with their numbers in colour 4.
void DrawLmAreas(ProgramState& s);

// Selects the visible star zones and projects their stars into the star list.
void BuildStarList(ProgramState& s);
void DrawStars(ProgramState& s);
void DrawStarSymbol(ProgramState& s, float x, float y, int mag10);
// Outlines, the horizon circle of the all-sky view, and fills, all in colour 5.
void DrawMilkyWay(ProgramState& s);

// Saturn, Jupiter, Mars, then the Sun, Mercury and Venus farthest first, then the Moon.
void DrawBodies(ProgramState& s);
void DrawMoonPhase(ProgramState& s, float x, float y);
// The antihelion source mark with "ANT".
void DrawAntihelion(ProgramState& s);
// The radiants of the active showers with their codes.
void DrawRadiants(ProgramState& s);

// The frame parts drawn after the layers.
void DrawCardinalPoints(ProgramState& s);
void DrawLmStrip(ProgramState& s);
void DrawZoomButtons(ProgramState& s);

}  // namespace skyrond
