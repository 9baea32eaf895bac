/*
 * Derives the Sun's place and related quantities from the Earth's heliocentric position.
 * SunPlaceOf reverses the Earth's direction, and the ecliptic helpers work from the Earth's own
 * direction, which is also the anti-solar one. SunAt joins these parts with the altitude and sky
 * state for a site.
 */
#include "astro/sun_place.h"

#include "astro/angles.h"

namespace skyrond {
namespace {

constexpr float kAntihelionOffsetDeg = 11;  // east of the anti-solar point along the ecliptic

struct SkyStateRow {
  float from;  // degrees; the row holds for from <= altitude < the previous row's from
  SkyState state;
};

// Rows must stay in descending order, because SkyStateAt takes the first one whose limit is
// reached.
constexpr SkyStateRow kRows[] = {
    {-0.817f, SkyState::kDay},
    {-6, SkyState::kCivilTwilight},
    {-12, SkyState::kNauticalTwilight},
    {-18, SkyState::kAstronomicalTwilight},
};

// The anti-solar direction's ecliptic place is the Earth's heliocentric one.
Ecliptic EarthEcliptic(const SunPlace& place, const TimeScales& t) {
  return EquatorialToEcliptic(t.obliquity, place.earth.ra, place.earth.dec);
}

float LongitudeOfSun(const Ecliptic& earth) {
  // The Sun is half a turn from the Earth's direction. One subtraction wraps sums below 720
  // degrees: a lambda of 200 degrees gives 380, then 20.
  float longitude = RadToDeg(kPi + earth.lambda);
  if (longitude >= 360) longitude -= 360;
  return longitude;
}

Equatorial Antihelion(const Ecliptic& earth, const TimeScales& t) {
  return EclipticToEquatorial(t.obliquity, earth.lambda + DegToRad(kAntihelionOffsetDeg),
                              earth.beta);
}

}  // namespace

SunPlace SunPlaceAt(const PlanetSeries& series, double t) {
  // The Earth's record evaluated as seen from the Sun.
  return SunPlaceOf(
      OrbitPositionFrom(OrbitElementsAt(series, 0, t, MeanLongitudesAt(series, t)), {}));
}

SunPlace SunPlaceOf(const OrbitPoint& earth) {
  SunPlace p;
  p.earth = earth;
  p.distance = earth.r;
  p.ra = kPi + earth.ra;
  p.dec = -earth.dec;
  return p;
}

SkyState SkyStateAt(float altitude) {
  // An altitude of -7 fails the limits -0.817 and -6 and stops at -12, nautical twilight; exactly
  // -18 still counts as astronomical twilight.
  for (const SkyStateRow& row : kRows) {
    if (altitude >= row.from) return row.state;
  }
  return SkyState::kNight;
}

float SolarLongitudeOf(const SunPlace& place, const TimeScales& t) {
  return LongitudeOfSun(EarthEcliptic(place, t));
}

Equatorial AntihelionOf(const SunPlace& place, const TimeScales& t) {
  return Antihelion(EarthEcliptic(place, t), t);
}

Sun SunAt(const PlanetSeries& series, const TimeScales& t, const Site& site) {
  Sun sun;
  sun.place = SunPlaceAt(series, t.centuries);
  // Converted once for both results below; SolarLongitudeOf and AntihelionOf each repeat the
  // conversion.
  const Ecliptic earth = EarthEcliptic(sun.place, t);
  sun.solarLongitude = LongitudeOfSun(earth);
  sun.antihelion = Antihelion(earth, t);
  sun.altitude = RadToDeg(EquatorialToHorizontal(t, site, sun.place.ra, sun.place.dec).alt);
  sun.sky = SkyStateAt(sun.altitude);
  return sun;
}

}  // namespace skyrond
