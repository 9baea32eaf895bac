/*
 * Supplies reference values for the Sun, the Moon and fixed places, each computed afresh from a
 * Julian day with no state kept between calls. Two helpers give geocentric vectors in AU, and one
 * altitude routine turns such a vector into the Earth-fixed frame and measures it against the
 * site's vertical. Elongation and illuminated fraction need no site and come from angles between
 * the vectors.
 */
#include "erfa_sky.h"

#include <erfa.h>

#include <cmath>

namespace skyrond::testing {
namespace {

constexpr double kMetresPerAu = 1.495978707e11;
constexpr double kDegrees = 180 / M_PI;
constexpr double kJ2000 = 2451545.0;

void GeocentricSun(double jd, double sun[3]) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(jd, 0, heliocentric, barycentric);
  // ERFA gives the Earth as seen from the Sun, so the sign is turned to get the Sun as seen from
  // the Earth. Row 0 is the position, row 1 the velocity.
  for (int i = 0; i < 3; ++i) sun[i] = -heliocentric[0][i];
}

void GeocentricMoon(double jd, double moon[3]) {
  double pv[2][3];
  eraMoon98(jd, 0, pv);
  for (int i = 0; i < 3; ++i) moon[i] = pv[0][i];
}

// The altitude of a GCRS vector from the geocentre (AU), seen from the site: `near` for a body
// whose parallax counts.
double Altitude(double jd, double gcrs[3], const ErfaSite& site, bool near) {
  double c2t[3][3], terrestrial[3], observer[3];
  eraC2t06a(jd, 0, jd, 0, 0, 0, c2t);
  eraRxp(c2t, gcrs, terrestrial);
  const double lon = site.longitudeDeg / kDegrees, lat = site.latitudeDeg / kDegrees;
  eraGd2gc(1, lon, lat, site.elevationM, observer);
  if (near) {
    // The observer's place comes in metres and the body's in AU, hence the division. A fixed place
    // is a unit direction without a distance, so subtracting the observer from it would be
    // meaningless.
    for (int i = 0; i < 3; ++i) terrestrial[i] -= observer[i] / kMetresPerAu;
  }
  // The unit normal of the ellipsoid at the geodetic latitude; its dot product with the direction
  // is the sine of the altitude.
  double up[3] = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  return std::asin(eraPdp(terrestrial, up) / eraPm(terrestrial)) * kDegrees;
}

double AngleBetween(double a[3], double b[3]) {
  return std::acos(eraPdp(a, b) / (eraPm(a) * eraPm(b)));
}

}  // namespace

double ErfaSolarLongitude(double jd) {
  double sun[3], ecm[3][3], ecliptic[3];
  GeocentricSun(jd, sun);
  eraEcm06(kJ2000, 0, ecm);
  eraRxp(ecm, sun, ecliptic);
  const double lambda = std::atan2(ecliptic[1], ecliptic[0]) * kDegrees;
  // atan2 gives -180..180, so -80 becomes 280.
  return lambda < 0 ? lambda + 360 : lambda;
}

double ErfaSunAltitude(double jd, const ErfaSite& site) {
  double sun[3];
  GeocentricSun(jd, sun);
  return Altitude(jd, sun, site, true);
}

double ErfaMoonAltitude(double jd, const ErfaSite& site) {
  double moon[3];
  GeocentricMoon(jd, moon);
  return Altitude(jd, moon, site, true);
}

double ErfaPlaceAltitude(double jd, double ra, double dec, const ErfaSite& site) {
  double place[3];
  eraS2c(ra, dec, place);
  return Altitude(jd, place, site, false);
}

double ErfaMoonIlluminatedFraction(double jd) {
  double sun[3], moon[3], toSun[3], toEarth[3];
  GeocentricSun(jd, sun);
  GeocentricMoon(jd, moon);
  for (int i = 0; i < 3; ++i) {
    toSun[i] = sun[i] - moon[i];
    toEarth[i] = -moon[i];
  }
  // At full Moon the Sun and the Earth lie the same way from the Moon: angle 0, fraction 1. At new
  // Moon the angle is 180 degrees and the fraction 0.
  return (1 + std::cos(AngleBetween(toSun, toEarth))) / 2;
}

double ErfaMoonElongation(double jd) {
  double sun[3], moon[3];
  GeocentricSun(jd, sun);
  GeocentricMoon(jd, moon);
  return AngleBetween(sun, moon) * kDegrees;
}

double ErfaRoot(const std::function<double(double)>& f, double value, double a, double b) {
  // The side of `value` on which f starts is noted once, so the same halving serves rising and
  // falling functions. An interval of one day takes 24 halvings to get below 0.01 s.
  const bool risingAtA = f(a) < value;
  while (b - a > 0.01 / 86400) {
    const double mid = (a + b) / 2;
    ((f(mid) < value) == risingAtA ? a : b) = mid;
  }
  return (a + b) / 2;
}

}  // namespace skyrond::testing
