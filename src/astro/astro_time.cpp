/*
 * Fills AstroTime from the clock and packs the state's numbers as inputs for the value API.
 * ComputeAstroTime runs first, because ComputeSiderealTime reads the clockHours and centuries0 it
 * stores.
 */
#include <cmath>

#include "astro/calendar.h"
#include "astro/clock.h"
#include "astro/time_scales.h"

namespace skyrond {

void ComputeAstroTime(ProgramState& s) {
  SkyClock& c = s.clock;
  AstroTime& a = s.astroTime;
  a.clockHours = c.minute / 60 + c.hour;
  a.jd0 = JulianDay0(c.year, c.month, c.day);
  a.weekday = static_cast<float>(WeekdayOf(a.jd0));
  // InstantOf reads clockHours and jd0 back from the state, so both must be stored before this
  // call.
  const TimeScales t = TimeScalesAt(InstantOf(s), SiteOf(s));
  a.daysJ2000 = t.daysJ2000;
  a.jdUT = t.jdUT;
  a.mjd = t.mjd;
  a.centuries = t.centuries;
  a.centuries0 = t.centuries0;
  a.obliquity = t.obliquity;
  a.precessionToJ2000 = t.precessionToJ2000;
  // A day with a fraction keeps it.
  const CalendarDate date = CalendarDateOf(a.jd0);
  // For a whole day the added fraction is 0; a day of 3.25 comes back as 3.25, and 32 January as 1
  // February.
  c.day = static_cast<float>(date.day + ((a.jd0 + 0.5) - std::floor(a.jd0 + 0.5)));
  c.month = static_cast<float>(date.month);
  c.year = static_cast<float>(date.year);
}

void ComputeSiderealTime(ProgramState& s) {
  AstroTime& a = s.astroTime;
  a.gmst0Hours = Gmst0Hours(a.centuries0);
  a.lst = LocalSiderealTime(a.gmst0Hours, a.clockHours - s.siteConstants.timeZone,
                            s.siteConstants.longitudeHours);
}

Site SiteOf(const ProgramState& s) {
  const SiteConstants& c = s.siteConstants;
  return {c.longitudeHours, c.sinLatitude, c.cosLatitude, c.elevation, c.timeZone};
}

Instant InstantOf(const ProgramState& s) {
  // The hours may leave 0..24 while jd0 stays on the local date: 01:00 in zone +2 gives -1.
  return {s.astroTime.jd0, static_cast<double>(s.astroTime.clockHours) - s.siteConstants.timeZone};
}

TimeScales TimeScalesOf(const ProgramState& s) {
  const AstroTime& a = s.astroTime;
  TimeScales t;
  t.jdUT = a.jdUT;
  t.daysJ2000 = a.daysJ2000;
  t.centuries = a.centuries;
  t.centuries0 = a.centuries0;
  t.mjd = a.mjd;
  t.obliquity = a.obliquity;
  t.precessionToJ2000 = a.precessionToJ2000;
  t.gmst0Hours = a.gmst0Hours;
  t.lst = a.lst;
  return t;
}

}  // namespace skyrond
