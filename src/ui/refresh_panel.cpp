#include "ui/refresh_panel.h"

#include <cmath>
#include <string>

#include "chart/chart_text.h"
#include "core/number_text.h"
#include "core/pointer.h"
#include "showers/catalogue.h"
#include "showers/catalogue_choice.h"
#include "ui/active_list_panel.h"
#include "ui/moon_picture.h"
#include "ui/panel_text.h"
#include "ui/zhr_panel.h"

namespace skyrond {
namespace {

constexpr int kSelectedColour = 4;
constexpr int kValueColour = 1;

// An entry of a name table, or "" for an index the table does not hold.
template <std::size_t N>
const std::string& NameAt(const std::array<std::string, N>& names, float index) {
  static const std::string kNone;
  const int i = static_cast<int>(index);
  return i >= 0 && i < static_cast<int>(N) ? names[i] : kNone;
}

void FieldText(ProgramState& s, int field, int column, const std::string& text) {
  s.screen.SetTextColour(field == s.selectedClockField ? kSelectedColour : kValueColour);
  s.screen.TextAt(2, column, text);
}

void DrawClockLine(ProgramState& s) {
  const SkyClock& c = s.clock;
  s.screen.SetTextColour(kValueColour);
  s.screen.TextAt(2, 17, ":");
  FieldText(s, 1, 2, NameAt(s.monthNames, c.month));
  FieldText(s, 2, 6, TwoDigit(c.day));
  FieldText(s, 3, 8, PrintNumber(c.year));
  FieldText(s, 4, 15, TwoDigit(c.hour));
  FieldText(s, 5, 18, TwoDigit(c.minute));
}

// Universal time of the clock. The zone is taken in whole minutes, so a zone such as +5.5 hours
// gives a proper hh:mm as well.
void DrawUniversalTime(ProgramState& s) {
  const float zoneMinutes = std::nearbyint(s.siteConstants.timeZone * 60);
  float minutes = s.clock.hour * 60 + s.clock.minute - zoneMinutes;
  minutes -= 1440 * std::floor(minutes / 1440);
  const float hours = std::floor(minutes / 60);
  s.screen.SetTextColour(kSelectedColour);
  s.screen.TextAt(3, 15, TwoDigit(hours) + ":" + TwoDigit(minutes - 60 * hours) + " UT");
  s.screen.SetTextColour(kValueColour);
  s.screen.TextAt(2, 21, s.site.zoneAbbreviation);
  s.screen.TextAt(3, 2, NameAt(s.weekdayNames, s.astroTime.weekday) + "day    ");
}

void DrawSunMoonValues(ProgramState& s) {
  Screen& scr = s.screen;
  const SunMoonState& sm = s.sunMoon;
  scr.SetTextColour(4);
  scr.TextAt(7, 5, FormatUsing("####.###", sm.solarLongitude));
  scr.DrawCircle(-253, 141, 2, 4);  // the degree sign over the decimal point
  scr.SetTextColour(kValueColour);
  scr.TextAt(7, 19, FormatUsing("###.#", sm.sunAltitude));
  scr.TextAt(12, 19, FormatUsing("###.#", sm.moonAltitude));
  scr.TextAt(12, 6, FormatUsing("###.#", sm.moonAge));
  scr.DrawTurtle("c1");
  DrawChartText(s, -255, 58, "d");
}

void DrawRiseSetTimes(ProgramState& s) {
  Screen& scr = s.screen;
  const RiseSetState& rs = s.riseSet;
  scr.TextAt(8, 7, FormatClockTime(rs.sunEvents[4]));
  scr.TextAt(9, 7, FormatClockTime(rs.sunEvents[0]));
  scr.TextAt(13, 2, "rise");
  scr.TextAt(14, 2, "set ");
  scr.TextAt(13, 7, FormatClockTime(rs.moonRiseShown));
  scr.TextAt(14, 7, FormatClockTime(rs.moonSetShown));
  scr.SetTextColour(rs.skyStateColour);
  scr.TextAt(6, 2, rs.skyStateText);
}

// The label names the yearly list in use; while the daytime list has borrowed catalogueFile it
// still names the yearly list kept in savedCatalogueFile.
void DrawCatalogueLabel(ProgramState& s) {
  s.screen.SetTextColour(kValueColour);
  s.screen.TextAt(17, 10, CatalogueLabel(MainCatalogueFile(s)));
}

}  // namespace

void RefreshPanel(ProgramState& s) {
  TogglePointer(s);
  DrawClockLine(s);
  DrawUniversalTime(s);
  DrawSunMoonValues(s);
  DrawRiseSetTimes(s);
  DrawCatalogueLabel(s);
  DrawMoonPicture(s, s.sunMoon.moonElongation);
  s.screen.DrawLine(-314, -32, -134, -162, 0, LineShape::kFilledBox);
  TogglePointer(s);
  DrawActiveShowerList(s);
  // An open calculator follows every change of the clock.
  if (s.zhrCalcOpen == 1) ZhrRecalculate(s);
}

}  // namespace skyrond
