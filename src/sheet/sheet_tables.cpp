#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "core/number_text.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_progress.h"
#include "sheet/sheet_shapes.h"
#include "sheet/sheet_texts.h"

namespace skyrond {
namespace {

// The symbol of the solar longitude in the font (lambda).
constexpr char kLongitudeSymbol = 31;

// Right ascension or declination as whole degrees right-aligned in five character places from x,
// followed by a degree sign.
void DegreesColumn(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                   float radians, float ringX, float ringY) {
  const std::string text = NumberText(std::nearbyint(RadToDeg(radians)));
  SheetWrite(s, d, x + kSheetCharacterStep * (5 - static_cast<float>(text.size())), y, colour,
             text);
  d.canvas.penWidth = 1;
  SheetRing(d.canvas, ringX, ringY);
}

// One row of the week table for the clock's day (already moved by the caller).
void WeekRow(ProgramState& s, SheetDrawing& d, float y, bool today) {
  const std::array<float, 8>& events = s.riseSet.sunEvents;
  s.clock.hour = 18;
  ComputeAstroTime(s);
  ComputeSun(s, true);
  EventTimes(s, s.sunMoon.sunRA, s.sunMoon.sunDec, false);
  s.clock.hour = 6;
  ComputeAstroTime(s);
  ComputeSun(s, true);
  EventTimes(s, s.sunMoon.sunRA, s.sunMoon.sunDec, true);
  const std::string sunrise = SheetEventText(events[4]), sunset = SheetEventText(events[0]);
  // With sheetMode the rise and set pass stops after the Moon, two days on.
  ComputeRiseSet(s);
  s.clock.day -= 2;
  const std::string moonrise = SheetEventText(s.riseSet.moonRiseShown);
  const std::string moonset = SheetEventText(s.riseSet.moonSetShown);
  ComputeAstroTime(s);
  const std::string date = SheetDayLabel(s, s.clock);
  s.clock.hour = 0;
  s.clock.minute = 0;
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
  ComputeSun(s, false);
  // " 1139.712" gives "139.712", " 1023.456" gives "023.456".
  const std::string longitude = NumberText(1000 + s.sunMoon.solarLongitude).substr(2, 7);
  const int colour = today ? 1 : 0;
  d.canvas.penColour = colour;
  d.canvas.penWidth = 1;
  SheetRing(d.canvas, 528, y + 12);
  SheetWrite(
      s, d, 60, y, colour,
      date + "  " + sunrise + "  " + sunset + "  " + moonrise + "  " + moonset + "  " + longitude);
}

}  // namespace

void DrawSheetTwilightTable(ProgramState& s, SheetDrawing& d) {
  static constexpr const char* kNames[3] = {"Civil twilight", "Nautical twilight",
                                            "Astronomical twilight"};
  static constexpr int kColours[3] = {3, 9, 1};
  static constexpr float kRows[3] = {1000, 976, 952};
  const std::array<float, 8>& e = s.riseSet.sunEvents;
  SheetWrite(s, d, 60, 1030, 1, SheetDayLabel(s, s.clock) + "                    end    start");
  for (int k = 1; k <= 3; ++k) {
    std::string end = SheetTimeText(e[k]), start = SheetTimeText(e[k + 4]);
    if (IsNoEvent(e[k]) || IsNoEvent(e[k + 4])) {
      end = "  -";
      start = "    -";
    }
    SheetWrite(s, d, 60, kRows[k - 1], kColours[k - 1], kNames[k - 1]);
    SheetWrite(s, d, 360, kRows[k - 1], 0, end + "   " + start);
  }
}

void DrawSheetWeekTable(ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  c.penColour = 0;
  c.penWidth = 1;
  SheetSetPixel(c, 536, 1320);
  SheetCircle(c, 536, 1320, 4);
  SheetWrite(s, d, 220, 1320, 0, std::string("Sun          Moon        ") + kLongitudeSymbol);
  SheetWrite(s, d, 60, 1296, 0,
             " date    rise    set   rise    set   00 " + s.site.zoneAbbreviation);
  SaveClock(s);
  s.clock.day -= 3;
  for (int row = 1; row <= 7; ++row) {
    WeekRow(s, d, 1266 - 24 * static_cast<float>(row - 1), row == 4);
    s.clock.day += 1;
  }
  RestoreClock(s);
  SheetProgress(s, c);
}

void DrawSheetShowerTable(ProgramState& s, SheetDrawing& d) {
  // "R.A." character by character: written as one text, its ".A" would be a caron over the A.
  SheetWrite(s, d, 90, 540, 0, "Shower               IMO");
  SheetWriteEach(s, d, 90 + 29 * kSheetCharacterStep, 540, 0, "R.A.");
  SheetWrite(s, d, 492, 540, 0, "Decl.");
  const std::vector<SheetShower> shown = SheetShowers(s);
  const int line = static_cast<int>(s.listLine);
  float y = 514;
  for (const SheetShower& row : shown) {
    const int k = row.entry;
    const int colour = k == line ? kSheetPickedColour : row.colour;
    const ShowerRecord& shower = s.catalogue.slots[s.activeShowers.entries[k]];
    SheetWrite(s, d, 60, y, colour, DecodedShowerName(shower.name.substr(0, 20)));
    SheetWrite(s, d, 342, y, colour, shower.code);
    if (s.radiants.known[k]) {
      DegreesColumn(s, d, 415, y, colour, s.radiants.ra[k], 474, y + 13);
      DegreesColumn(s, d, 490, y, colour, s.radiants.dec[k], 550, y + 12);
    }
    y -= 24;
  }
  const int more = static_cast<int>(s.activeShowers.activeCount) - static_cast<int>(shown.size());
  if (more > 0) {
    SheetWrite(s, d, 60, y, 0, "and " + std::to_string(more) + " more showers");
    y -= 24;
  }
  y -= 6;
  SheetWrite(s, d, 60, y, kSheetAntihelionColour, "Antihelion source");
  SheetWrite(s, d, 342, y, kSheetAntihelionColour, "ANT");
  DegreesColumn(s, d, 415, y, kSheetAntihelionColour, s.sunMoon.antRA, 474, y + 13);
  DegreesColumn(s, d, 490, y, kSheetAntihelionColour, s.sunMoon.antDec, 550, y + 12);
  SheetProgress(s, d.canvas);
}

}  // namespace skyrond
