/*
 * Keeps the Sun and Moon events of the clock's date in RiseSetState, recomputing them only when
 * the date or site changes. ComputeRiseSet turns the clock's calendar fields into a Julian day and
 * compares it and the site with the key saved beside the last results. On a mismatch it fetches
 * the events, and the Store helpers flatten their optionals into plain floats.
 */
#include "astro/rise_set.h"

#include <optional>

#include "astro/calendar.h"
#include "astro/clock.h"
#include "astro/local_date_events.h"

namespace skyrond {
namespace {

float Stored(const std::optional<float>& t) {
  return t ? *t : kNoEvent;
}

bool SameSite(const SiteConstants& a, const SiteConstants& b) {
  return a.longitudeHours == b.longitudeHours && a.sinLatitude == b.sinLatitude &&
         a.cosLatitude == b.cosLatitude && a.timeZone == b.timeZone && a.elevation == b.elevation;
}

void StoreMoon(RiseSetState& rs, const MoonEventsOfDate& moon) {
  rs.moonSetYesterday = Stored(moon.set[0]);
  rs.moonSetToday = Stored(moon.set[1]);
  rs.moonSetTomorrow = Stored(moon.set[2]);
  rs.moonRiseYesterday = Stored(moon.rise[0]);
  rs.moonRiseToday = Stored(moon.rise[1]);
  rs.moonRiseTomorrow = Stored(moon.rise[2]);
  rs.moonSetShown = Stored(moon.setShown);
  rs.moonRiseShown = Stored(moon.riseShown);
}

void StoreSun(RiseSetState& rs, const SunEventsOfDate& sun) {
  // Evening events fill slots 0 to 3 and morning events 4 to 7, so morning[1] lands in
  // sunEvents[5].
  for (int k = 0; k < 4; ++k) {
    rs.sunEvents[k] = Stored(sun.evening[k]);
    rs.sunEvents[k + 4] = Stored(sun.morning[k]);
  }
  rs.sunNoonAltitude = sun.noonAltitude;
}

}  // namespace

void ComputeRiseSet(ProgramState& s) {
  RiseSetState& rs = s.riseSet;
  const double jd0 = JulianDay0(s.clock.year, s.clock.month, s.clock.day);
  const CalendarDate date = CalendarDateOf(jd0);
  // The planet series is not part of this key, so replacing it would need eventsKnown cleared.
  if (rs.eventsKnown && rs.eventsJd0 == jd0 && SameSite(rs.eventsSite, s.siteConstants)) return;
  const LocalDateEvents events = EventsOfLocalDate(s.planetSeries, date, SiteOf(s));
  StoreMoon(rs, events.moon);
  StoreSun(rs, events.sun);
  rs.eventsKnown = true;
  rs.eventsJd0 = jd0;
  rs.eventsSite = s.siteConstants;
}

}  // namespace skyrond
