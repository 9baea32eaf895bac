/*
 * Supplies reference positions from ERFA and libnova in one common frame, the J2000 mean equator,
 * so that they can be compared directly. Direction turns such a vector into angles, and
 * RaDifference compares right ascensions across the 0h line.
 */
#include "reference_ephemeris.h"

#include <erfa.h>
#include <libnova/libnova.h>

#include <cmath>

namespace skyrond::testing {

Vec3 ErfaEarth(double jd) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(jd, 0, heliocentric, barycentric);
  double bias[3][3], precession[3][3], both[3][3];
  eraBp00(jd, 0, bias, precession, both);
  Vec3 out{};
  for (int i = 0; i < 3; ++i) {
    // Only the bias matrix is applied; adding the precession would move the axes to the date.
    out[i] = bias[i][0] * heliocentric[0][0] + bias[i][1] * heliocentric[0][1] +
             bias[i][2] * heliocentric[0][2];
  }
  return out;
}

Vec3 Vsop87Position(int index, double jd) {
  ln_helio_posn p{};
  switch (index) {
    case 0:
      ln_get_earth_helio_coords(jd, &p);
      break;
    case 1:
      ln_get_mercury_helio_coords(jd, &p);
      break;
    case 2:
      ln_get_venus_helio_coords(jd, &p);
      break;
    case 3:
      ln_get_mars_helio_coords(jd, &p);
      break;
    case 4:
      ln_get_jupiter_helio_coords(jd, &p);
      break;
    case 5:
      ln_get_saturn_helio_coords(jd, &p);
      break;
    case 6:
      ln_get_uranus_helio_coords(jd, &p);
      break;
    // An index outside 0 to 6 also ends up here.
    default:
      ln_get_neptune_helio_coords(jd, &p);
      break;
  }
  // libnova returns the angles in degrees.
  const double l = p.L * M_PI / 180, b = p.B * M_PI / 180;
  const double x = p.R * std::cos(b) * std::cos(l), y = p.R * std::cos(b) * std::sin(l);
  const double z = p.R * std::sin(b);
  const double eps = 84381.406 / kArcsecPerRad;
  return {x, std::cos(eps) * y - std::sin(eps) * z, std::sin(eps) * y + std::cos(eps) * z};
}

RaDec Direction(const Vec3& v) {
  return {std::atan2(v[1], v[0]), std::atan2(v[2], std::hypot(v[0], v[1]))};
}

double RaDifference(double a, double b) {
  // For 6.2 and 0.1 the raw 6.1 becomes about -0.183, the short way round.
  return std::remainder(a - b, 2 * M_PI);
}

}  // namespace skyrond::testing
