/*
 * Paints a panel showing one night from noon to noon: twilight bands, Moon bars, dates, scales
 * and, for a selected shower, its name and radiant altitude curve. Rise, set and twilight times
 * come ready from the program state and become strip hours, while the radiant altitudes are
 * computed here from a table of time scales at 20 minute steps. Everything is painted in layers,
 * so later parts cover earlier ones and the order of the calls matters.
 */
#include "chart/night_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/clock.h"
#include "astro/frames.h"
#include "chart/chart_text.h"
#include "core/number_text.h"
#include "core/pointer.h"

namespace skyrond {
namespace {

constexpr float kX0 = -50;        // panel origin; 10 pixels per hour, hour 0 of the strip is 12:00
constexpr float kY0 = 0;          // altitude h degrees at kY0 + 10 + h
constexpr int kPanelColour = 15;  // the panel, the band of its labels and their start points

void DarkBand(Screen& scr, float evening, float morning, int colour) {
  // The evening hour belongs to the first day and the morning hour to the next: 18.5 and 5.25 give
  // pixels 65 and 172.5. If either end falls outside the strip, no band is drawn at all.
  float a = (evening - 12) * 10, b = (12 + morning) * 10;
  if (a < 0 || a > 240 || b < 0 || b > 240) return;
  scr.DrawLine(kX0 + a, kY0, kX0 + b, kY0 + 110, colour, LineShape::kFilledBox);
}

void MoonBar(Screen& scr, float from, float to) {
  // The ends are strip hours, so a stretch shorter than one hour gets no bar. This also drops the
  // empty stretches that clamping produces.
  if (std::fabs(from - to) < 1) return;
  scr.DrawLine(kX0 + 10 * from, kY0, kX0 + 10 * to, kY0 + 7, 14, LineShape::kFilledBox);
  scr.DrawLine(kX0 + 10 * from, kY0 + 110, kX0 + 10 * to, kY0 + 103, 14, LineShape::kFilledBox);
}

// Picks the colour the graph has before any band is drawn, from how dark it stays even at noon.
// The four dark colours are those of the twilight bands, so a noon altitude of -7 gives 9.
int BaseColour(float noonAltitude) {
  if (noonAltitude < -18) return 7;
  if (noonAltitude < -12) return 1;
  if (noonAltitude < -6) return 9;
  if (noonAltitude < -0.81f) return 3;
  return 11;
}

void DrawMoonBars(ProgramState& s) {
  Screen& scr = s.screen;
  const RiseSetState& rs = s.riseSet;
  // Both strips are first filled in colour 8, so the hours without the Moon are what the bars
  // leave uncovered.
  scr.DrawLine(kX0, kY0, kX0 + 240, kY0 + 7, 8, LineShape::kFilledBox);
  scr.DrawLine(kX0, kY0 + 110, kX0 + 240, kY0 + 103, 8, LineShape::kFilledBox);
  const bool moonUp = s.sunMoon.moonAltitude > 0;
  for (const StripStretch& up : MoonUpStretches(rs.moonRiseToday, rs.moonSetToday,
                                                rs.moonRiseTomorrow, rs.moonSetTomorrow, moonUp)) {
    MoonBar(scr, up.from, up.to);
  }
}

void DrawLabel(ProgramState& s, float x, float y, const std::string& text) {
  for (char ch : text) {
    DrawGlyphAt(s, x, y, kPanelColour, static_cast<unsigned char>(ch));
    x += 6;
  }
}

std::string DateLabel(const ProgramState& s, const CalendarDate& date) {
  return s.monthNames[date.month] + " " + TwoDigit(date.day);
}

void DrawDates(ProgramState& s) {
  // This band also carries the shower name, so it must be painted before DrawShowerName runs.
  s.screen.DrawLine(kX0, kY0 + 111, kX0 + 240, kY0 + 122, kPanelColour, LineShape::kFilledBox);
  s.screen.DrawTurtle("c7");
  const CalendarDate today = DateOfClock(s.clock);
  DrawLabel(s, kX0 + 6, kY0 + 114, DateLabel(s, today));
  DrawLabel(s, kX0 + 200, kY0 + 114, DateLabel(s, DateAfter(today, 1)));
}

void DrawScales(ProgramState& s) {
  Screen& scr = s.screen;
  for (int h = 0; h <= 24; ++h) {
    float x = kX0 + 10.0f * h;
    scr.DrawLine(x, kY0, x, kY0 + (h % 2 == 0 ? -4 : -2), 8);
    if (h % 2 != 0) continue;
    // Hours from midnight on wrap: h = 14 is labelled 02, and h = 24 is labelled 12 again.
    int hour = 12 + h >= 24 ? 12 + h - 24 : 12 + h;
    std::string digits = TwoDigit(hour);
    DrawGlyphAt(s, x - 4, kY0 - 14, kPanelColour, static_cast<unsigned char>(digits[0]));
    DrawGlyphAt(s, x + 1, kY0 - 14, kPanelColour, static_cast<unsigned char>(digits[1]));
  }
  DrawLabel(s, kX0 + 249, kY0 - 14, s.site.zoneAbbreviation);
  for (int h = 0; h <= 90; h += 30) {
    scr.DrawLine(kX0, kY0 + 10 + h, kX0 + 240, kY0 + 10 + h, 8);
    if (h == 0) continue;
    std::string digits = TwoDigit(h);
    DrawGlyphAt(s, kX0 + 246, kY0 + 8 + h, kPanelColour, static_cast<unsigned char>(digits[0]));
    DrawGlyphAt(s, kX0 + 252, kY0 + 8 + h, kPanelColour, static_cast<unsigned char>(digits[1]));
    scr.DrawCircle(kX0 + 257, kY0 + 15 + h, 1, 7);
  }
  DrawGlyphAt(s, kX0 + 252, kY0 + 110, kPanelColour, 'h');
}

// One dot every 20 minutes from 12:20 to 12:00 while the radiant of the night (the RadiantTable's
// entry) is above the horizon.
void DrawRadiantCurve(ProgramState& s, int entry) {
  const std::array<float, kNightGraphSteps> h =
      NightGraphAltitudes(NightGraphTimesOf(s), s.radiants.ra[entry], s.radiants.dec[entry]);
  for (int k = 0; k < kNightGraphSteps - 1; ++k) {
    if (h[k] <= 0) continue;
    const float x = kX0 + 10 * static_cast<float>(k) / 3.0f;
    s.screen.DrawLine(x, kY0 + h[k] + 10, x + 1, kY0 + h[k] + 11, 4, LineShape::kBox);
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The characters of a shower name as the night graph draws them: a two-digit symbol code nn
// ("01" alpha .. "24" omega) becomes the one character of code 20 + nn, and a lone "0", "1" or
// "2" counts as its own value. Trailing blanks are dropped.
std::string NameCharacters(const std::string& name) {
  std::string shown;
  for (std::size_t k = 0; k < name.size(); ++k) {
    unsigned char ch = static_cast<unsigned char>(name[k]);
    if (ch == '0' || ch == '1' || ch == '2') {
      int code = ch - '0';
      // The increment consumes the second digit: "03" becomes the single character 23, while a
      // lone "1" becomes 21.
      if (k + 1 < name.size() && IsDigit(name[k + 1])) code = 10 * code + (name[++k] - '0');
      ch = static_cast<unsigned char>(20 + code);
    }
    shown += static_cast<char>(ch);
  }
  // For a name of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the result
  // is empty.
  return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

// The shower name from x0 + 84, between the two date labels; a name too long to end a blank
// before the next day's label (at x0 + 200) starts further left, as far as it needs. Each start
// point is set in the panel's colour, so that only the letters show; a blank draws nothing.
void DrawShowerName(ProgramState& s, const ShowerRecord& shower, int slot) {
  s.screen.DrawTurtle(slot > kMainShowerSlots ? "c2" : "c4");
  const std::string name = NameCharacters(shower.name.substr(0, 20));
  const float roomEnd = kX0 + 200 - 6;
  // Up to 18 characters start at x = 34. With 20 characters the start moves to 144 - 120 = 24.
  float x = std::min(kX0 + 84, roomEnd - 6 * static_cast<float>(name.size()));
  for (std::size_t k = 0; k < name.size(); ++k, x += 6) {
    if (name[k] == ' ') continue;
    DrawGlyphAt(s, x, kY0 + 114, kPanelColour, static_cast<unsigned char>(name[k]));
  }
}

}  // namespace

std::vector<StripStretch> MoonUpStretches(float riseToday, float setToday, float riseTomorrow,
                                          float setTomorrow, bool moonUp) {
  std::vector<StripStretch> up;
  // Each day's times are clamped to that day's half of the strip: today's to 0..12, tomorrow's to
  // 12..24.
  auto first = [](float t) { return std::clamp(t, 0.0f, 12.0f); };
  auto second = [](float t) { return std::clamp(t, 12.0f, 24.0f); };
  const float r1 = riseToday - 12, s1 = setToday - 12;
  const float r2 = 12 + riseTomorrow, s2 = 12 + setTomorrow;
  if (s1 > r1) up.push_back({first(r1), first(s1)});
  // A set before the rise means the Moon was already up when the day began, which gives two
  // stretches. Rising today at 20 and setting at 9 yields an empty 0..0 and 8..12; equal times
  // yield nothing.
  if (s1 < r1) {
    up.push_back({0, first(s1)});
    up.push_back({first(r1), 12});
  }
  if (s2 > r2) up.push_back({second(r2), second(s2)});
  if (s2 < r2) {
    up.push_back({12, second(s2)});
    up.push_back({second(r2), 24});
  }
  // Times above 90 are no clock hours. When both of today's are such values, the Moon's present
  // altitude decides whether the whole strip is filled.
  if (riseToday > 90 && setToday > 90 && moonUp) up.push_back({0, 24});
  return up;
}

NightGraphTimes NightGraphTimesOf(const ProgramState& s) {
  NightGraphTimes times;
  times.site = SiteOf(s);
  // Starts from noon of the clock's date whatever its hour, so the curve does not shift as the
  // clock runs within a day.
  const SkyClock noon{s.clock.day, s.clock.month, s.clock.year, 12, 0};
  for (int k = 0; k < kNightGraphSteps; ++k) {
    const SkyClock at = ClockAfter(noon, 20 * static_cast<float>(k + 1));
    times.scales[k] = TimeScalesAt(InstantOfClock(at, times.site.timeZone), times.site);
  }
  return times;
}

std::array<float, kNightGraphSteps> NightGraphAltitudes(const NightGraphTimes& times, float ra,
                                                        float dec) {
  std::array<float, kNightGraphSteps> h{};
  for (int k = 0; k < kNightGraphSteps; ++k) {
    h[k] = RadToDeg(EquatorialToHorizontal(times.scales[k], times.site, ra, dec).alt);
  }
  return h;
}

void DrawNightGraph(ProgramState& s) {
  // The two toggles must stay paired, so an early return between them would leave the pointer
  // switched. DrawNightGraphPanel does not touch the pointer and leaves that to its caller.
  TogglePointer(s);
  DrawNightGraphPanel(s);
  TogglePointer(s);
}

void DrawNightGraphPanel(ProgramState& s) {
  Screen& scr = s.screen;
  const RiseSetState& rs = s.riseSet;
  scr.DrawLine(kX0 - 20, kY0 - 20, kX0 + 275, kY0 + 140, kPanelColour, LineShape::kFilledBox);
  scr.DrawLine(kX0 - 20, kY0 - 20, kX0 + 275, kY0 + 140, 8, LineShape::kBox);
  // The crossed box in the upper right corner has fixed coordinates, so it does not follow a
  // change of kX0 or kY0.
  scr.DrawLine(213, 138, 223, 128, 1, LineShape::kBox);
  scr.DrawLine(215, 136, 221, 130, 4);
  scr.DrawLine(221, 136, 215, 130, 4);
  scr.DrawLine(kX0, kY0, kX0 + 240, kY0 + 110, BaseColour(rs.sunNoonAltitude),
               LineShape::kFilledBox);
  const int bandColours[4] = {3, 9, 1, 7};
  // Entry k holds the evening time and entry 4 + k the matching morning time. Each band is painted
  // over the previous ones, so colour 7 must come last.
  for (int k = 0; k < 4; ++k) DarkBand(scr, rs.sunEvents[k], rs.sunEvents[4 + k], bandColours[k]);
  DrawMoonBars(s);
  DrawDates(s);
  DrawScales(s);
  const int line = static_cast<int>(s.listLine);
  // The line indexes the entries and the radiant table below, so it is checked against both the
  // array size and the active count first.
  const bool haveShower = s.selectedShower > 0 && line >= 1 && line <= kMaxActive &&
                          line <= static_cast<int>(s.activeShowers.activeCount);
  if (haveShower) {
    const int slot = s.activeShowers.entries[line];
    const ShowerRecord& shower = s.catalogue.slots[slot];
    // Without a known radiant the curve is left out, but the name is still drawn.
    if (s.radiants.known[line]) DrawRadiantCurve(s, line);
    DrawShowerName(s, shower, slot);
  }
  // The frame is drawn again at the end because the fills and Moon bars have painted over the
  // graph's edges.
  scr.DrawLine(kX0, kY0, kX0 + 240, kY0 + 110, 8, LineShape::kBox);
}

}  // namespace skyrond
