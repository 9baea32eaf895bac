// The "Graphic information" panel: a strip from noon to the next noon showing the dark hours,
// when the Moon is up and how high the chosen shower's radiant stands.
#pragma once

#include <array>
#include <vector>

#include "astro/site.h"
#include "astro/time_scales.h"
#include "core/program_state.h"

namespace skyrond {

// A stretch of the noon-to-noon strip, in hours after noon (0..24).
struct StripStretch {
  float from = 0;
  float to = 0;
};

// The stretches of the strip in which the Moon is up, from the rise and set of the clock's date
// (its evening, hours 0..12 of the strip) and of the next date (its morning, 12..24), in local
// clock hours with kNoEvent for none; the whole strip when the date has neither a rise nor a set
// and the Moon is up. The night graph of the screen and the sheet draw them.
std::vector<StripStretch> MoonUpStretches(float riseToday, float setToday, float riseTomorrow,
                                          float setTomorrow, bool moonUp);

// The instants of the altitude curves of the night graphs (the screen's and the sheet's): every 20
// minutes from 12:20 of the clock's date to 12:20 of the next date, with their time scales at the
// current site.
constexpr int kNightGraphSteps = 73;
struct NightGraphTimes {
  std::array<TimeScales, kNightGraphSteps> scales;
  Site site;
};
NightGraphTimes NightGraphTimesOf(const ProgramState& s);

// The altitude (degrees, no refraction) of a place fixed at the J2000 (ra, dec) (radians) at each
// of those instants.
std::array<float, kNightGraphSteps> NightGraphAltitudes(const NightGraphTimes& times, float ra,
                                                        float dec);

// The panel with the pointer hidden while it is drawn.
void DrawNightGraph(ProgramState& s);
// The panel alone, for a caller that has hidden the pointer already (the chart redraw): toggling
// it again there would leave a copy of the pointer in the panel.
void DrawNightGraphPanel(ProgramState& s);

}  // namespace skyrond
