/*
 * Computes horizon places and solar longitudes by turning unit vectors with ERFA's matrices.
 * Callers pass degrees, ERFA works in radians, and each Julian day goes in whole as the first part
 * of ERFA's two-part date. The root finder calls the longitude function repeatedly, and no state
 * is kept between calls.
 */
#include "referee/sky_referee.h"

#include <erfa.h>

#include <cmath>

namespace skyrond::testing {
namespace {

constexpr double kJ2000 = 2451545;
constexpr double kDegree = M_PI / 180;

// Degrees into -180..180.
double Wrapped(double degrees) {
  // The nearest multiple of 360 is taken off, so 359 becomes -1 and a step across 0 stays small.
  return std::remainder(degrees, 360.0);
}

}  // namespace

RefereeHorizon PlaceOnTheHorizon(double raDeg, double decDeg, double jdUT, double latitudeDeg,
                                 double longitudeDeg) {
  double m[3][3], j2000[3], ofDate[3];
  eraPmat76(jdUT, 0, m);
  eraS2c(raDeg * kDegree, decDeg * kDegree, j2000);
  eraRxp(m, j2000, ofDate);
  double ra = 0, dec = 0;
  eraC2s(ofDate, &ra, &dec);
  const double hourAngle = eraGmst82(jdUT, 0) + longitudeDeg * kDegree - ra;
  double azimuth = 0, altitude = 0;
  eraHd2ae(hourAngle, dec, latitudeDeg * kDegree, &azimuth, &altitude);
  return {altitude / kDegree, azimuth / kDegree};
}

double PlaceAltitudeDeg(double raDeg, double decDeg, double jdUT, double latitudeDeg,
                        double longitudeDeg) {
  return PlaceOnTheHorizon(raDeg, decDeg, jdUT, latitudeDeg, longitudeDeg).altitudeDeg;
}

double SolarLongitudeDeg(double jdUT) {
  double heliocentric[2][3], barycentric[2][3], bias[3][3], precession[3][3], both[3][3];
  eraEpv00(jdUT, 0, heliocentric, barycentric);
  eraBp00(jdUT, 0, bias, precession, both);
  double sun[3], j2000[3];
  // Row 0 is the Earth's position from the Sun; negated, it points from the Earth to the Sun.
  for (int i = 0; i < 3; ++i) sun[i] = -heliocentric[0][i];
  eraRxp(bias, sun, j2000);
  const double eps = eraObl06(kJ2000, 0);
  const double longitude =
      std::atan2(std::cos(eps) * j2000[1] + std::sin(eps) * j2000[2], j2000[0]) / kDegree;
  return longitude < 0 ? longitude + 360 : longitude;
}

double SolarLongitudeRoot(double targetDeg, double jdNear) {
  // Steps with the Sun's mean rate, then bisection within a day of the estimate.
  constexpr double kDegreesPerDay = 360 / 365.2422;
  double estimate = jdNear;
  for (int n = 0; n < 4; ++n) {
    // Each step closes the gap at about 0.9856 degrees a day: 10 degrees short moves the estimate
    // some 10.15 days on.
    estimate += Wrapped(targetDeg - SolarLongitudeDeg(estimate)) / kDegreesPerDay;
  }
  double lo = estimate - 1, hi = estimate + 1;
  // Halving the two-day bracket takes 21 rounds to get under 0.1 s.
  while (hi - lo > 0.1 / 86400) {
    const double mid = (lo + hi) / 2;
    (Wrapped(SolarLongitudeDeg(mid) - targetDeg) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace skyrond::testing
