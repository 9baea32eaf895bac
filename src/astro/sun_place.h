// The Sun at an instant: its geometric place from the Earth's record of the planet series, the
// solar longitude, the antihelion point, its altitude at a site and the sky state.
//
// Given: the planet series (loaded once); the instant's time scales (time_scales.h: UT, no Delta
// T); for SunAt also the site.
// Returned: SunPlace (the place alone) or Sun (with what depends on the ecliptic and the site).
//
// Notes:
// 1. The place is geometric (no light time, aberration or nutation), referred to the J2000 mean
//    equator: within 1.01" in RA and 1.12" in Dec of ERFA's eraEpv00 over 1950-2050 (the README's
//    figures; tests/astro/test_planet_accuracy.cpp). Supported dates 1900-2100.
// 2. The solar longitude is the ecliptic longitude of that place with the mean obliquity of date:
//    within 2" of the J2000 ecliptic longitude of eraEpv00's Sun, which is how the IMO lists a
//    shower's maximum (solar longitude J2000).
// 3. The antihelion point lies 11 degrees east of the anti-solar point along the ecliptic, at the
//    anti-solar point's latitude: the radiant centre of the antihelion meteor source.
// 4. The altitude is geometric, of the Sun's centre (no refraction); the sky state takes the
//    altitudes -0.817 (sunrise and sunset: refraction and semi-diameter), -6, -12 and -18 degrees.
#pragma once

#include "astro/frames.h"
#include "astro/orbits.h"
#include "astro/site.h"
#include "astro/time_scales.h"
#include "core/planet_series.h"

namespace skyrond {

struct SunPlace {
  float ra = 0, dec = 0;  // geocentric, J2000 mean equator, radians (ra = pi + the Earth's, not
                          // wrapped)
  float distance = 0;     // AU
  OrbitPoint earth;       // the Earth, heliocentric (AU), and its direction from the Sun
};

SunPlace SunPlaceAt(const PlanetSeries& series, double centuries);
// The same from the Earth's record already evaluated (orbits.h: PlanetsAt's `earth`).
SunPlace SunPlaceOf(const OrbitPoint& earth);

enum class SkyState { kDay, kCivilTwilight, kNauticalTwilight, kAstronomicalTwilight, kNight };

// kDay from -0.817 degrees up, civil twilight from -6, nautical from -12, astronomical from -18,
// night below.
SkyState SkyStateAt(float sunAltitudeDeg);

struct Sun {
  SunPlace place;
  float solarLongitude = 0;  // degrees 0..360
  Equatorial antihelion;     // radians, J2000 mean equator
  float altitude = 0;        // degrees
  SkyState sky = SkyState::kDay;
};

Sun SunAt(const PlanetSeries& series, const TimeScales& t, const Site& site);

// The solar longitude (degrees 0..360) and the antihelion point of a place, with the obliquity of
// the time scales: the parts of SunAt that need no site.
float SolarLongitudeOf(const SunPlace& place, const TimeScales& t);
Equatorial AntihelionOf(const SunPlace& place, const TimeScales& t);

}  // namespace skyrond
