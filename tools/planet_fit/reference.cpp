/*
 * Turns libnova's heliocentric longitude, latitude and distance for a planet into rectangular
 * coordinates on the J2000 equator: a helper picks the libnova routine by body number, and the
 * public function converts its spherical result and rotates it.
 */
#include "reference.h"

#include <libnova/libnova.h>

#include <cmath>

namespace skyrond::planet_fit {

namespace {

ln_helio_posn EclipticPosition(int body, double jd) {
  ln_helio_posn p{};
  switch (body) {
    case kEarth:
      ln_get_earth_helio_coords(jd, &p);
      break;
    case kMercury:
      ln_get_mercury_helio_coords(jd, &p);
      break;
    case kVenus:
      ln_get_venus_helio_coords(jd, &p);
      break;
    case kMars:
      ln_get_mars_helio_coords(jd, &p);
      break;
    case kJupiter:
      ln_get_jupiter_helio_coords(jd, &p);
      break;
    case kSaturn:
      ln_get_saturn_helio_coords(jd, &p);
      break;
    case kUranus:
      ln_get_uranus_helio_coords(jd, &p);
      break;
    // kNeptune has no case of its own; it and any value outside the enum end here.
    default:
      ln_get_neptune_helio_coords(jd, &p);
      break;
  }
  return p;
}

}  // namespace

Vec3 ReferencePosition(int body, double jd) {
  // libnova returns longitude and latitude in degrees on the J2000 ecliptic.
  const ln_helio_posn p = EclipticPosition(body, jd);
  const double l = p.L * M_PI / 180, b = p.B * M_PI / 180;
  const double x = p.R * std::cos(b) * std::cos(l);
  const double y = p.R * std::cos(b) * std::sin(l);
  const double z = p.R * std::sin(b);
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  // Turns about the x axis: l = 90, b = 0, R = 1 has y = 1, z = 0 and becomes about (0, 0.917,
  // 0.398).
  return {x, ce * y - se * z, se * y + ce * z};
}

}  // namespace skyrond::planet_fit
