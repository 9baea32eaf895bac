/*
 * Sets, steps and reads the program's clock and derives the site's constants. ClockAfter does the
 * carrying of minutes and hours for NormaliseClockTime too, but leaves the day possibly outside
 * its month; DateOfClock and InstantOfClock resolve such a day through the Julian day.
 */
#include "astro/clock.h"

#include <cmath>
#include <ctime>

#include "astro/angles.h"
#include "astro/calendar.h"

namespace skyrond {

std::time_t SystemTime() {
  return std::time(nullptr);
}

void InitClock(ProgramState& s, ClockSource now) {
  const std::time_t moment = now();
  std::tm local{};
  localtime_r(&moment, &local);
  s.clock.day = static_cast<float>(local.tm_mday);
  s.clock.month = static_cast<float>(local.tm_mon + 1);
  s.clock.year = static_cast<float>(local.tm_year + 1900);
  s.clock.hour = 21;
  s.clock.minute = 0;
}

void FillNameTables(ProgramState& s) {
  // Entry 0 is blank so that weekdays from 1 and months from 1 index the tables directly.
  s.weekdayNames = {"", "Mon", "Thues", "Wednes", "Thurs", "Fri", "Satur", "Sun"};
  s.monthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

void DeriveSiteConstants(ProgramState& s) {
  // The site's angles are stored packed and must be unpacked before any trigonometry.
  const Site site = SiteAt(UnpackSexagesimal(s.site.longitude), UnpackSexagesimal(s.site.latitude),
                           s.site.elevation, s.site.timeZone);
  SiteConstants& c = s.siteConstants;
  c.longitudeHours = site.longitudeHours;
  c.sinLatitude = site.sinLatitude;
  c.cosLatitude = site.cosLatitude;
  c.timeZone = site.timeZone;
  c.elevation = site.elevation;
}

void NormaliseClockTime(ProgramState& s) {
  // Adding zero minutes leaves just the carry.
  s.clock = ClockAfter(s.clock, 0);
}

SkyClock ClockAfter(const SkyClock& clock, float minutes) {
  SkyClock c = clock;
  c.minute += minutes;
  const float t = c.minute / 60 + c.hour + 0.00005f;
  // Floor also carries backwards: 0:10 less 20 minutes gives t about -0.167, carry -1 and r about
  // 23.833, so 23:50 of the day before.
  const float carry = std::floor(t / 24);
  c.day = c.day + carry;
  const float r = t - carry * 24;  // 0 <= r < 24
  const float p = PackSexagesimal(r);
  c.hour = std::floor(p);
  // The packed form holds minutes as hundredths, so 23.50 gives 50.
  c.minute = std::floor((p - c.hour) * 100);
  return c;
}

CalendarDate DateOfClock(const SkyClock& c) {
  return CalendarDateOf(JulianDay0(c.year, c.month, c.day));
}

Instant InstantOfClock(const SkyClock& c, float timeZone) {
  const float clockHours = c.minute / 60 + c.hour;
  return {JulianDay0(c.year, c.month, c.day), static_cast<double>(clockHours) - timeZone};
}

void SetClockTo(ProgramState& s, const LocalClockTime& t) {
  s.clock = {static_cast<float>(t.date.day), static_cast<float>(t.date.month),
             static_cast<float>(t.date.year), static_cast<float>(t.hour),
             static_cast<float>(t.minute)};
}

int MonthOfName(const std::array<std::string, 13>& names, std::string_view text) {
  for (int i = 1; i <= 12; ++i) {
    if (text == names[i]) return i;
  }
  return 0;
}

}  // namespace skyrond
