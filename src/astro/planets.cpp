/*
 * Carries the results of the orbit functions into ProgramState for the clock's instant.
 * ComputePlanets sets the time first, since the mean longitudes and places are computed from its
 * centuries. EvaluateRecord and OrbitPosition compute nothing of that themselves: they use the
 * mean longitudes and the Earth's position already in the state, which must belong to the same
 * instant.
 */
#include "astro/planets.h"

#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace skyrond {

void EvaluateHead(ProgramState& s) {
  s.planets.meanLongitudes = MeanLongitudesAt(s.planetSeries, s.astroTime.centuries);
}

OrbitElements EvaluateRecord(const ProgramState& s, int index) {
  return OrbitElementsAt(s.planetSeries, index, s.astroTime.centuries, s.planets.meanLongitudes);
}

OrbitPoint OrbitPosition(const ProgramState& s, const OrbitElements& elements) {
  const SunMoonState& m = s.sunMoon;
  return OrbitPositionFrom(elements, {m.earthX, m.earthY, m.earthZ});
}

void ComputePlanets(ProgramState& s) {
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
  // The arguments of the periodic terms for this instant, not those of the last Sun pass.
  EvaluateHead(s);
  StorePlanets(s, PlanetsAt(s.planetSeries, s.astroTime.centuries));
  ComputeMoon(s, false);
}

void StorePlanets(ProgramState& s, const PlanetPlaces& places) {
  const OrbitPoint& earth = places.earth;
  SunMoonState& m = s.sunMoon;
  m.earthX = earth.x;
  m.earthY = earth.y;
  m.earthZ = earth.z;
  // The Sun seen from the Earth lies opposite to the Earth seen from the Sun, hence half a turn in
  // right ascension and the opposite declination. The sum is not wrapped and can exceed 2 pi.
  m.sunRA = kPi + earth.ra;
  m.sunDec = -earth.dec;
  m.sunDistance = earth.r;
  m.sunEclipticLongitude = kPi + EquatorialToEcliptic(s, earth.ra, earth.dec).lambda;
  for (int index = 0; index < 8; ++index) {
    // Entry 0 carries only the Earth's distances, so no direction is stored for it.
    if (index > 0) {
      s.planets.planetRA[index] = places.planets[index].ra;
      s.planets.planetDec[index] = places.planets[index].dec;
    }
    s.planets.helioDistance[index] = places.planets[index].helioDistance;
    s.planets.geoDistance[index] = places.planets[index].geoDistance;
  }
}

}  // namespace skyrond
