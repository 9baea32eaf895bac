// The ZHR calculator's computation: one observing interval of the selected shower, starting at
// the clock's time, turned into a zenithal hourly rate with its statistical error. The panel of
// the main screen and the `zhr` command both show what ComputeZhr returns.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// The characters of one input field of the calculator; a triangle text is padded to it.
constexpr std::size_t kZhrFieldWidth = 5;

// Every value the calculator shows. Times are local "hh:mm", durations minutes.
struct ZhrValues {
  std::string night;       // "Jul 31/01": the evening's date (the day before in the morning
                           // hours) and the day after it
  std::string start;       // the clock's time
  std::string end;         // the end of the interval; "" when not known (shown "?")
  float duration = 0;      // shown only when the end is known
  float breaks = 0;        // 0 when there are none or they were dropped
  float lm = 0;            // limiting magnitude; 0 when not given (shown "?")
  float r = 0;             // population index used; shown "?" when not above 1
  bool typedR = false;     // r is the typed one (1 < userR < 4), not the catalogue's
  float clouds = 0;        // percent, 0..100
  float altitudeDeg = 0;   // of the radiant at the middle of the interval
  float cosZenith = 0;     // cosine of the radiant's zenith distance
  float meteorCount = 0;   // N; 0 when not given (shown "?")
  bool hasResult = false;  // false: no ZHR is shown
  float zhr = 0;
  float error = 0;
};

// A triangle text "t/n" as the calculator reads and shows it: a blank in front when the last "/"
// is the second character ("5/3" gives " 5/3 "), then blanks up to kZhrFieldWidth; a text that
// is longer then stays as it is.
std::string PaddedTriangleText(const std::string& text);

// The inputs that belong to one shower are cleared (all but the typed r) when the calculator
// turns to another shower.
void ForgetShowerZhrInputs(ZhrInputs& inputs);

// The calculator for the shower of entry selectedShower of the ActiveShowerList (its radiant from
// the RadiantTable) over the interval from the clock's time, with catalogueR the shower's r from
// its catalogue line. Updates the inputs as the calculator keeps them:
// - a duration above 0 gives the end (the clock plus the duration); the end gives the duration
//   (MinutesUntilEnd), except that a duration of a whole day stays 1440 minutes;
// - breaks not shorter than the duration (or below 0) are dropped, clouds are clamped to 0..100;
// - a triangle text "t/n" gives lm := LmStarCounts[t][n] / 100: t in the first two characters
//   and n in the last two of the text padded to 5 (a blank in front when the last "/" is the
//   second character, so "5/3" is area 5, count 3; without "/" nothing is put in front); an area
//   above 30, a count above 40 or a text longer than 5 give no LM;
// - an lm outside 1 <= lm < 8 counts as not given (0), and so does a count N below 0.
// The typed r is used when 1 < r < 4, otherwise the catalogue's. The radiant altitude h is taken
// at the start plus INT(duration / 2) minutes (a shower without a radiant position has h = 0).
// With teff the duration less the breaks (minutes), F = 100 / (100 - clouds) and
// cos z = cos(pi/2 - h):  ZHR = 60 / teff x N x F / cos z x r ^ (6.5 - lm),
// error = ZHR sqrt(N) / N. There is no result without a duration above 0, with clouds of 100 %,
// with h <= 0, without N, without an LM or without an r above 1. The end and the middle of the
// interval are computed from the clock, which stays where it is; h is the radiant's at the
// middle's instant (astro/frames.h).
ZhrValues ComputeZhr(const ProgramState& s, ZhrInputs& inputs, float catalogueR);

// Minutes from the start's time of day to the end "hh:mm" (the hour in its first two characters,
// the minutes in its last two), over midnight when the end is the earlier time of day: "23:30" to
// "00:30" is 60 minutes, an end equal to the start 0.
float MinutesUntilEnd(const SkyClock& start, const std::string& end);

}  // namespace skyrond
