// The sky of one instant at one site in one call: the time scales and sidereal time, the Sun and
// the Moon. The planets are a call of their own (orbits.h: PlanetsAt).
//
// Given: the planet series (loaded once), an instant (instant.h: UT, no Delta T), a site.
// Returned: Sky; see time_scales.h, sun_place.h and moon_place.h for the units, frames and the
// accuracy of each part. About 3 us.
//
//   const Sky sky = SkyAt(series, LocalInstant({2026, 8, 12}, 23.5f, 1), SiteAt(-2.546f, 37.224f,
//                         2168, 1));
//   // sky.sun.altitude, sky.moon.altitude (degrees), sky.moon.phase.illuminatedFraction, ...
#pragma once

#include "astro/instant.h"
#include "astro/moon_place.h"
#include "astro/site.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"
#include "core/planet_series.h"

namespace skyrond {

struct MoonInSky {
  MoonPlace place;
  float altitude = 0;  // degrees, topocentric
  MoonPhase phase;
};

struct Sky {
  TimeScales time;
  Sun sun;
  MoonInSky moon;
};

Sky SkyAt(const PlanetSeries& series, const Instant& t, const Site& site);

}  // namespace skyrond
