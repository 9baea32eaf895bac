/*
 * Turns sky angles in radians into unit vectors and compares two such vectors, widening each
 * component to double before it is multiplied.
 */
#include "core/sky_direction.h"

#include <cmath>

namespace skyrond {

SkyDirection DirectionOf(float ra, float dec) {
  const float cosDec = std::cos(dec);
  return {std::cos(ra) * cosDec, std::sin(ra) * cosDec, std::sin(dec)};
}

double Dot(const SkyDirection& a, const SkyDirection& b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
         static_cast<double>(a.z) * b.z;
}

}  // namespace skyrond
