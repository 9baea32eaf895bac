// Reading the drawn sky chart back from the page: pixels of the chart area, colour counts, and the
// sky position and galactic latitude under a pixel, for the chart tests.
#pragma once

#include <functional>

#include "core/program_state.h"

namespace skyrond::chartpage {

// The chart area in logical coordinates (the clip rectangle of the chart, ends included).
constexpr int kLeft = -119, kRight = 309, kBottom = -229, kTop = 173;
// The all-sky horizon circle.
constexpr float kCentreX = 95, kCentreY = -28, kHorizonRadius = 200;

// The colour of the page pixel at the logical point (x, y).
int PixelAt(const ProgramState& s, int x, int y);

// Calls f(x, y, colour) for every pixel of the chart area except those of the XOR pointer image
// (17 x 17 pixels around pointerX, pointerY), whose colours depend on what lies below.
void ForEachChartPixel(const ProgramState& s, const std::function<void(int, int, int)>& f);
int CountInChart(const ProgramState& s, int colour);

// The equatorial position (radians) under a chart point, read back with the chart's inverse
// projection (in the all-sky view through the horizontal system).
struct Sky {
  float ra = 0, dec = 0;
};
Sky SkyAt(const ProgramState& s, float x, float y);

// Galactic latitude (degrees) of a J2000 position (radians).
double GalacticLatitudeDeg(double ra, double dec);
// Altitude (degrees) of a position for the program's site and local sidereal time.
double AltitudeDeg(const ProgramState& s, double ra, double dec);

// Degrees to radians in double precision.
constexpr double kDeg = 3.14159265358979323846 / 180;

}  // namespace skyrond::chartpage
