// The ZHR profile of a shower as a picture (showers/meteor_profile.h): ZHR against solar
// longitude, each bin a filled mark with its error bar and a thin bar over its width, a bin
// without meteors an open mark at its upper figure; the catalogue's maximum as a red line; under
// the longitude axis the UT dates, a tick where each date begins; the title and a key. Drawn on
// a canvas (canvas.h) of kProfilePlotWidth x kProfilePlotHeight pixels with the stroke font in the
// sheet's palette, legible at that size.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "sheet/canvas.h"
#include "sheet/sheet_font.h"
#include "showers/meteor_profile.h"

namespace skyrond {

constexpr int kProfilePlotWidth = 1200;
constexpr int kProfilePlotHeight = 800;
// Colours of the sheet's palette: the bins and the dates (dark blue), the upper figures (grey),
// the maximum (red).
constexpr int kProfileDataColour = 1;
constexpr int kProfileUpperColour = 8;
constexpr int kProfileMaximumColour = 4;

struct ProfilePlot {
  std::string title;      // first line, in the stroke font's characters
  std::string subtitle;   // second line
  double maximumDeg = 0;  // the catalogue's maximum, as continuous as the bins' longitudes
  std::vector<DatedProfileBin> bins;
  std::array<std::string, 13> monthNames;  // entries 1..12, for the dates under the axis
};

// Where the plot puts a value: solar longitude (continuous, degrees) across, ZHR up from 0, in
// canvas pixels.
struct ProfilePlotScale {
  double loDeg = 0, hiDeg = 1, topZhr = 1;
  float left = 0, right = 1, bottom = 0, top = 1;

  float X(double longitudeDeg) const;
  float Y(double zhr) const;
};

// The scale of a plot with bins: the bins' longitudes and a little room, ZHR from 0 to a little
// above the highest error bar or upper figure.
ProfilePlotScale ScaleOf(const ProfilePlot& plot);

// The series gives the solar longitude at the start of each UT date.
Canvas DrawProfilePlot(const StrokeFont& font, const PlanetSeries& series, const ProfilePlot& plot);

}  // namespace skyrond
