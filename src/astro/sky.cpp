/*
 * Builds a Sky in dependency order: the time scales feed both bodies, and the Moon's phase needs
 * the Sun already computed.
 */
#include "astro/sky.h"

namespace skyrond {

Sky SkyAt(const PlanetSeries& series, const Instant& instant, const Site& site) {
  Sky sky;
  sky.time = TimeScalesAt(instant, site);
  sky.sun = SunAt(series, sky.time, site);
  sky.moon.place = MoonPlaceAt(sky.time, site);
  sky.moon.altitude = MoonAltitudeOf(sky.moon.place, sky.time, site);
  sky.moon.phase = MoonPhaseOf(sky.moon.place, sky.sun, sky.time);
  return sky;
}

}  // namespace skyrond
