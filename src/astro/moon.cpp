/*
 * Writes the Moon's place at the clock's instant into the program state; with positionOnly,
 * altitude, elongation and age keep their earlier values.
 */
#include "astro/clock.h"
#include "astro/moon_place.h"
#include "astro/sun_moon.h"

namespace skyrond {

void ComputeMoon(ProgramState& s, bool positionOnly) {
  // The topocentric place needs the sidereal time of the clock's instant.
  ComputeSiderealTime(s);
  const TimeScales time = TimeScalesOf(s);
  const Site site = SiteOf(s);
  const MoonPlace place = MoonPlaceAt(time, site);
  SunMoonState& m = s.sunMoon;
  m.moonParallax = place.parallax;
  m.moonLatitude = place.latitude;
  m.moonLongitude = place.longitude;
  m.moonRA = place.ra;
  m.moonDec = place.dec;
  if (positionOnly) return;

  m.moonAltitude = MoonAltitudeOf(place, time, site);
  // The solar longitude comes from the state, so it must already be current; 10 minus 350 degrees
  // wraps to 20.
  m.moonElongation = MoonElongationOf(place, m.solarLongitude);
  m.moonAge = MoonAgeOf(m.moonElongation);
}

}  // namespace skyrond
