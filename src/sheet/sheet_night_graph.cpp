/*
 * Paints two panels of the same noon-to-noon span, from back to front: backgrounds, twilight
 * bands, Moon strips, scales and frame, then the radiant curves. Later steps paint over earlier
 * ones, so their order decides what stays visible. The rise and set times, Moon data and radiants
 * are read from ProgramState, while the curves share one NightGraphTimes computed for the whole
 * drawing. The picked shower goes into the upper panel, the antihelion source and the other
 * showers into the lower one.
 */
#include <cmath>

#include "astro/calendar.h"
#include "astro/clock.h"
#include "chart/night_graph.h"
#include "core/number_text.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_progress.h"
#include "sheet/sheet_shapes.h"
#include "sheet/sheet_texts.h"

namespace skyrond {
namespace {

// Both panels run from 12:00 to the next 12:00 at 20 pixels per hour from x = 60; altitude a
// degrees lies 20 + 2a pixels above the panel's base.
constexpr float kLeft = 60, kRight = 540;
// A panel is 220 pixels high, which reaches altitude 100: the horizon lies at 640 and 90 degrees
// at 820. Both Moon strips (620 to 634 and 826 to 840) thus stay clear of altitudes 0 to 90.
constexpr float kUpperBase = 620, kUpperTop = 840;
constexpr float kLowerBase = 50, kLowerTop = 270;
constexpr float kPixelsPerHour = 20;
constexpr float kStripHeight = 14;  // the Moon strips at the upper panel's bottom and top
constexpr int kDaytimeColour = 2;

// The colour of the whole upper panel before the bands are drawn. Each deeper limit overrides the
// one before, so the tests must stay in descending order: -7 degrees first gives 3 and then 9.
int UpperBackground(float noonAltitude) {
  int colour = 11;
  if (noonAltitude < -0.81f) colour = 3;
  if (noonAltitude < -6) colour = 9;
  if (noonAltitude < -12) colour = 1;
  if (noonAltitude < -18) colour = 0;
  return colour;
}

void Box(SheetCanvas& c, int colour, float x1, float y1, float x2, float y2) {
  c.penColour = colour;
  SheetFillBox(c, x1, y1, x2, y2);
}

// Evening entry k and morning entry k + 4 of sunEvents, as one band per panel.
void TwilightBands(ProgramState& s, SheetCanvas& c) {
  // Indexed by k and painted from the outermost band inwards, so each later pair covers the middle
  // of the band before it. Reversing the loop would hide the inner bands.
  static constexpr int kUpper[4] = {3, 9, 1, 0};
  static constexpr int kLower[4] = {27, 25, 23, 20};
  const std::array<float, 8>& e = s.riseSet.sunEvents;
  for (int k = 0; k < 4; ++k) {
    // Tenths of an hour after noon, at 2 pixels each: an evening event at 20.5 gives 85 and x =
    // 230, a morning event at 5.25 gives 172.5 and x = 405.
    const float evening = 10 * (e[k] - 12), morning = 10 * (12 + e[k + 4]);
    // A pair with either end outside the 24 hours of the panel is skipped, and what was painted
    // before stays visible there.
    if (evening < 0 || evening > 240 || morning < 0 || morning > 240) continue;
    Box(c, kUpper[k], kLeft + 2 * evening, kUpperBase, kLeft + 2 * morning, kUpperTop);
    Box(c, kLower[k], kLeft + 2 * evening, kLowerBase, kLeft + 2 * morning, kLowerTop);
  }
}

// A Moon-up bar over strip hours a..b (hours after noon) in both strips.
void MoonBar(SheetCanvas& c, float a, float b) {
  // Stretches shorter than an hour, 20 pixels, are left out.
  if (std::fabs(a - b) < 1) return;
  const float x1 = kLeft + kPixelsPerHour * a, x2 = kLeft + kPixelsPerHour * b;
  Box(c, kSheetMoonUpColour, x1, kUpperBase, x2, kUpperBase + kStripHeight);
  Box(c, kSheetMoonUpColour, x1, kUpperTop, x2, kUpperTop - kStripHeight);
}

void MoonStrips(ProgramState& s, SheetCanvas& c) {
  const RiseSetState& rs = s.riseSet;
  // Both strips are first filled with the Moon-down colour, over the twilight bands; the stretches
  // with the Moon up are then painted on top.
  Box(c, kSheetMoonDownColour, kLeft, kUpperBase, kRight, kUpperBase + kStripHeight);
  Box(c, kSheetMoonDownColour, kLeft, kUpperTop, kRight, kUpperTop - kStripHeight);
  const bool moonUp = s.sunMoon.moonAltitude > 0;
  for (const StripStretch& up : MoonUpStretches(rs.moonRiseShown, rs.moonSetShown,
                                                rs.moonRiseTomorrow, rs.moonSetTomorrow, moonUp)) {
    MoonBar(c, up.from, up.to);
  }
}

// The night label: "Aug 12/13 2007", the date and the next date's day and year.
std::string NightLabel(const ProgramState& s, const CalendarDate& today) {
  // The year comes from the second date, so the night of 31 December 2007 reads "Dec 31/01 2008".
  const CalendarDate next = DateAfter(today, 1);
  return SheetDayLabel(s, today) + "/" + TwoDigit(next.day) + " " + std::to_string(next.year);
}

// Draws the hour ticks below a panel and the altitude lines across it; y0 is the panel's base, so
// one routine serves both.
void Scales(ProgramState& s, SheetDrawing& d, float y0) {
  SheetCanvas& c = d.canvas;
  for (int h = 0; h <= 24; ++h) {
    const float x = kLeft + kPixelsPerHour * static_cast<float>(h);
    c.penColour = 0;
    c.penWidth = 2;
    SheetLine(c, x, y0, x, y0 - (h % 2 == 0 ? 6 : 3));
    if (h % 2 != 0) continue;
    // Hours wrap at midnight: h = 0 gives 12, h = 12 gives 00 and h = 24 gives 12 again. The two
    // digits are written singly, 10 pixels apart around the tick.
    const std::string digits = TwoDigit(12 + h >= 24 ? 12 + h - 24 : 12 + h);
    SheetWrite(s, d, x - 8, y0 - 16, 0, digits.substr(0, 1));
    SheetWrite(s, d, x + 2, y0 - 16, 0, digits.substr(1, 1));
  }
  SheetWrite(s, d, 564, y0 - 16, 0, s.site.zoneAbbreviation);
  for (int a = 0; a <= 90; a += 30) {
    const float y = y0 + 20 + 2 * static_cast<float>(a);
    c.penColour = 8;
    SheetLine(c, kLeft, y, kRight, y);
    if (a == 0) {
      SheetWrite(s, d, 560, y0 + 15, 0, "0");
    } else {
      SheetWrite(s, d, 548, y0 + 15 + 2 * static_cast<float>(a), 0, TwoDigit(a));
    }
    SheetRing(c, 571, y0 + 25 + 2 * static_cast<float>(a));
  }
  SheetWrite(s, d, 560, y0 + 220, 0, "h");
}

// Radiant altitude every 20 minutes from 12:20 to the next 12:20 (73 dots of radius 2 while it
// is above the horizon), the altitudes of the night graph of the screen.
void AltitudeCurve(const NightGraphTimes& times, SheetCanvas& c, float ra, float dec, int colour,
                   float y0, float shift) {
  c.penColour = colour;
  const std::array<float, kNightGraphSteps> h = NightGraphAltitudes(times, ra, dec);
  for (int k = 0; k < kNightGraphSteps; ++k) {
    if (h[k] <= 0) continue;
    // Three steps make one hour of 20 pixels, rounded to whole pixels: k = 1, 2 and 3 lie 7, 13
    // and 20 pixels along. `shift` moves the whole curve sideways.
    const float x = kLeft + std::nearbyint(2.0f * static_cast<float>(10 * k) / 3) + shift;
    // An altitude of 45 degrees lies 110 pixels above the base, at y = 730 in the upper panel.
    SheetDisc(c, x, std::nearbyint(2 * h[k]) + y0 + 20, 2);
  }
}

void PickedShowerCurve(ProgramState& s, SheetDrawing& d, const NightGraphTimes& times) {
  const int line = static_cast<int>(s.listLine);
  // `line` indexes the radiant and shower arrays below, so it must lie within 1..activeCount
  // before any of them is read.
  if (s.selectedShower <= 0 || line < 1 || line > static_cast<int>(s.activeShowers.activeCount)) {
    return;
  }
  // Without a known radiant there is no curve, but the name is still written above the panel.
  if (s.radiants.known[line]) {
    AltitudeCurve(times, d.canvas, s.radiants.ra[line], s.radiants.dec[line], kSheetPickedColour,
                  kUpperBase, 0);
  }
  const int slot = s.activeShowers.entries[line];
  // The name is cut to 20 characters before it is decoded, so the limit counts stored characters.
  const std::string name = DecodedShowerName(s.catalogue.slots[slot].name.substr(0, 20));
  SheetWriteEach(s, d, 228, 848, slot > kMainShowerSlots ? kDaytimeColour : kSheetPickedColour,
                 name);
}

void OtherShowerCurves(const ProgramState& s, SheetCanvas& c, const NightGraphTimes& times) {
  const int line = static_cast<int>(s.listLine);
  // Drawn first, so shower dots that meet it lie on top; it is set 2 pixels to the right of the
  // shower curves.
  AltitudeCurve(times, c, s.sunMoon.antRA, s.sunMoon.antDec, kSheetAntihelionColour, kLowerBase, 2);
  for (const SheetShower& shower : SheetShowers(s)) {
    const int i = shower.entry;
    // The entry at listLine belongs to PickedShowerCurve; skipping it keeps a picked radiant from
    // appearing in both panels.
    if (i == line || !s.radiants.known[i]) continue;
    AltitudeCurve(times, c, s.radiants.ra[i], s.radiants.dec[i], shower.colour, kLowerBase, 0);
  }
}

}  // namespace

std::string DrawSheetNightGraph(ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  const RiseSetState& rs = s.riseSet;
  // The backgrounds cover their panels completely, so anything drawn there earlier would be lost.
  Box(c, UpperBackground(rs.sunNoonAltitude), kLeft, kUpperBase, kRight, kUpperTop);
  Box(c, 29, kLeft, kLowerBase, kRight, kLowerTop);
  TwilightBands(s, c);
  MoonStrips(s, c);

  const CalendarDate today = DateOfClock(s.clock);
  SheetWrite(s, d, 70, kUpperBase + 227, 0, SheetDayLabel(s, today));
  SheetWrite(s, d, 470, kUpperBase + 227, 0, SheetDayLabel(s, DateAfter(today, 1)));
  Scales(s, d, kUpperBase);
  Scales(s, d, kLowerBase);

  c.penColour = 0;
  c.penWidth = 1;
  // The left edge of the frame lies one pixel outside the panel, clear of the first column at
  // noon.
  SheetRectangle(c, kLeft - 1, kUpperBase, kRight, kUpperTop);
  const NightGraphTimes times = NightGraphTimesOf(s);
  PickedShowerCurve(s, d, times);
  OtherShowerCurves(s, c, times);
  SheetProgress(s, c);
  return NightLabel(s, today);
}

}  // namespace skyrond
