/*
 * Converts angles to and from radians and builds the inverse sine and cosine from the arctangent.
 */
#include "astro/angles.h"

#include <cmath>

namespace skyrond {

float DegToRad(float x) {
  return (kPi * x) / 180;
}

float RadToDeg(float x) {
  return (180 * x) / kPi;
}

float HoursToRad(float x) {
  return (kPi * x) / 12;
}

float ArcSin(float x) {
  // Tested first because the root below is zero at 1.
  if (x >= 1) return kPi / 2;
  if (x <= -1) return -kPi / 2;
  return std::atan(x / std::sqrt(1 - x * x));
}

float ArcCos(float x) {
  if (x >= 1) return 0;
  if (x <= -1) return kPi;
  return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace skyrond
