/*
 * Writes the sheet's twilight, week and shower tables from the program state. Each table places
 * its text at fixed canvas positions and moves down by lowering y. The week's rows are built as
 * plain strings first, separately from their drawing, while the shower table takes its selection
 * from SheetShowers and adds the antihelion source below it. Degree signs are drawn as small rings
 * beside the numbers rather than written as text. The week and shower tables each end with a
 * SheetProgress call, so they also change the screen and the progress count.
 */
#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/instant.h"
#include "astro/local_date_events.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"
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
  // The length includes the number's sign place: " 123" has four characters and moves right by one
  // step, "-5" has two and moves by three. The last digits therefore line up.
  const std::string text = NumberText(std::nearbyint(RadToDeg(radians)));
  SheetWrite(s, d, x + kSheetCharacterStep * (5 - static_cast<float>(text.size())), y, colour,
             text);
  // Set here because the ring is made of lines, which use whatever pen width the canvas holds.
  d.canvas.penWidth = 1;
  SheetRing(d.canvas, ringX, ringY);
}

// The row of one date: the Sun's and the Moon's rise and set from the events of the date, as the
// side panel and the report show them, and the solar longitude at 0:00.
std::string WeekRow(const ProgramState& s, const CalendarDate& date) {
  const Site site = SiteOf(s);
  const LocalDateEvents events = EventsOfLocalDate(s.planetSeries, date, site);
  // Hour 0 is local time in the site's zone, so the longitude belongs to the start of the row's
  // own date and not to the clock's current time.
  const TimeScales midnight = TimeScalesAt(LocalInstant(date, 0, site.timeZone), site);
  const float longitude =
      SolarLongitudeOf(SunPlaceAt(s.planetSeries, midnight.centuries), midnight);
  // " 1139.712" gives "139.712", " 1023.456" gives "023.456".
  return SheetDayLabel(s, date) + "  " + SheetEventText(events.sun.morning[0]) + "  " +
         SheetEventText(events.sun.evening[0]) + "  " + SheetEventText(events.moon.riseShown) +
         "  " + SheetEventText(events.moon.setShown) + "  " +
         NumberText(1000 + longitude).substr(2, 7);
}

}  // namespace

void DrawSheetTwilightTable(ProgramState& s, SheetDrawing& d) {
  static constexpr const char* kNames[3] = {"Civil twilight", "Nautical twilight",
                                            "Astronomical twilight"};
  static constexpr int kColours[3] = {3, 9, 1};
  static constexpr float kRows[3] = {1000, 976, 952};
  const std::array<float, 8>& e = s.riseSet.sunEvents;
  SheetWrite(s, d, 60, 1030, 1,
             SheetDayLabel(s, DateOfClock(s.clock)) + "                    end    start");
  // Entry k holds the end of a twilight and entry k + 4 its start, so civil twilight pairs entries
  // 1 and 5. Entries 0 and 4 are not used here.
  for (int k = 1; k <= 3; ++k) {
    std::string end = SheetTimeText(e[k]), start = SheetTimeText(e[k + 4]);
    // One missing time blanks both, so a row shows either a full pair or two dashes.
    if (IsNoEvent(e[k]) || IsNoEvent(e[k + 4])) {
      end = "  -";
      start = "    -";
    }
    SheetWrite(s, d, 60, kRows[k - 1], kColours[k - 1], kNames[k - 1]);
    SheetWrite(s, d, 360, kRows[k - 1], 0, end + "   " + start);
  }
}

std::vector<std::string> SheetWeekTableRows(const ProgramState& s) {
  const CalendarDate today = DateOfClock(s.clock);
  std::vector<std::string> rows;
  // Seven rows with the clock's date in the middle, at index 3. DrawSheetWeekTable relies on that
  // index for its highlight, so a change of range must be made in both places.
  for (int day = -3; day <= 3; ++day) rows.push_back(WeekRow(s, DateAfter(today, day)));
  return rows;
}

void DrawSheetWeekTable(ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  c.penColour = 0;
  c.penWidth = 1;
  // A dot inside a circle of radius 4 forms the Sun's symbol in the heading, next to the longitude
  // symbol.
  SheetSetPixel(c, 536, 1320);
  SheetCircle(c, 536, 1320, 4);
  SheetWrite(s, d, 220, 1320, 0, std::string("Sun          Moon        ") + kLongitudeSymbol);
  SheetWrite(s, d, 60, 1296, 0,
             " date    rise    set   rise    set   00 " + s.site.zoneAbbreviation);
  const std::vector<std::string> rows = SheetWeekTableRows(s);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Rows are 24 apart, from 1266 for the first down to 1122 for the seventh.
    const float y = 1266 - 24 * static_cast<float>(row);
    const int colour = row == 3 ? 1 : 0;  // the clock's date
    // Set again for each row, so that the ring has the same colour as the row's text.
    c.penColour = colour;
    c.penWidth = 1;
    SheetRing(c, 528, y + 12);
    SheetWrite(s, d, 60, y, colour, rows[row]);
  }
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
    // The picked line's colour takes precedence over the shower's own. The comparison uses the
    // entry number, not the row, because the rows shown may be a selection of the active showers.
    const int colour = k == line ? kSheetPickedColour : row.colour;
    // Two steps of lookup: the entry gives a catalogue slot, and the slot gives the record. The
    // radiant arrays below are indexed by the entry itself.
    const ShowerRecord& shower = s.catalogue.slots[s.activeShowers.entries[k]];
    // The cut counts stored characters, before digit pairs are decoded, so a name with such pairs
    // shows fewer than 20.
    SheetWrite(s, d, 60, y, colour, DecodedShowerName(shower.name.substr(0, 20)));
    SheetWrite(s, d, 342, y, colour, shower.code);
    // Without a known radiant the name and code still appear and both degree columns stay empty.
    if (s.radiants.known[k]) {
      DegreesColumn(s, d, 415, y, colour, s.radiants.ra[k], 474, y + 13);
      DegreesColumn(s, d, 490, y, colour, s.radiants.dec[k], 550, y + 12);
    }
    y -= 24;
  }
  // With 12 active showers and 9 shown, the line reads "and 3 more showers"; when all are shown it
  // takes no space.
  const int more = static_cast<int>(s.activeShowers.activeCount) - static_cast<int>(shown.size());
  if (more > 0) {
    SheetWrite(s, d, 60, y, 0, "and " + std::to_string(more) + " more showers");
    y -= 24;
  }
  // A small extra gap sets the antihelion source apart: after three showers and no further line, y
  // goes from 514 to 442 and then to 436.
  y -= 6;
  SheetWrite(s, d, 60, y, kSheetAntihelionColour, "Antihelion source");
  SheetWrite(s, d, 342, y, kSheetAntihelionColour, "ANT");
  DegreesColumn(s, d, 415, y, kSheetAntihelionColour, s.sunMoon.antRA, 474, y + 13);
  DegreesColumn(s, d, 490, y, kSheetAntihelionColour, s.sunMoon.antDec, 550, y + 12);
  SheetProgress(s, d.canvas);
}

}  // namespace skyrond
