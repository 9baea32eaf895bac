// Angle conversions and the clamped inverse sine and cosine. Single precision with the
// single-precision copy of pi (3.1415926536); radians inside every formula.
#pragma once

#include "core/pi.h"

namespace skyrond {

// pi * x / 180, product first.
float DegToRad(float x);
// 180 * x / pi.
float RadToDeg(float x);
// pi * x / 12.
float HoursToRad(float x);
// pi/2 for x >= 1, -pi/2 for x <= -1, else atan(x / sqrt(1 - x^2)): never fails on rounding.
float ArcSin(float x);
// 0 for x >= 1, pi for x <= -1, else pi/2 - atan(x / sqrt(1 - x^2)).
float ArcCos(float x);

}  // namespace skyrond
