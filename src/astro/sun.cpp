/*
 * Writes the Sun's place, and what follows from it, into ProgramState. ComputeSun evaluates the
 * place from the centuries in astroTime and hands it to StoreSun, which a caller that already has
 * the place can use directly.
 */
#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/orbits.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "astro/sun_place.h"
#include "astro/transforms.h"

namespace skyrond {

void ComputeSun(ProgramState& s, bool positionOnly) {
  StoreSun(s, SunPlaceAt(s.planetSeries, s.astroTime.centuries), positionOnly);
}

void StoreSun(ProgramState& s, const SunPlace& place, bool positionOnly) {
  s.planets.meanLongitudes = MeanLongitudesAt(s.planetSeries, s.astroTime.centuries);
  SunMoonState& m = s.sunMoon;
  m.sunDistance = place.distance;
  m.earthX = place.earth.x;
  m.earthY = place.earth.y;
  m.earthZ = place.earth.z;
  m.sunRA = place.ra;
  m.sunDec = place.dec;
  // A position-only call leaves the solar longitude, antihelion point, altitude and sky state at
  // their earlier values.
  if (positionOnly) return;

  const TimeScales time = TimeScalesOf(s);
  m.solarLongitude = SolarLongitudeOf(place, time);

  const Equatorial ant = AntihelionOf(place, time);
  m.antRA = ant.ra;
  m.antDec = ant.dec;
  ComputeSiderealTime(s);
  m.sunAltitude = RadToDeg(EquatorialToHorizontal(s, m.sunRA, m.sunDec).alt);
  // Reads the sunAltitude stored just above, so it has to follow it.
  SetSkyState(s);
}

}  // namespace skyrond
