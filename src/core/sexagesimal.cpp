#include "core/sexagesimal.h"

#include <cmath>

namespace skyrond {
namespace {

float Sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

float PackSexagesimal(float v) {
  const float sign = Sign(v);
  v = std::fabs(v);
  const float d = std::floor(v);
  const float f = 3600 * (v - d);  // seconds beyond the whole degrees
  const float m = std::floor(f / 60);
  const float sec = f - 60 * m;
  return ((d * 10000 + m * 100 + sec) * sign) / 10000;
}

float UnpackSexagesimal(float v) {
  const float sign = Sign(v);
  // The 1e-6 lifts a value stored just below its last digit (48.0829999 for 48.0830).
  const float x = 0.000001f + std::fabs(v);
  const float d = std::floor(x);
  const float m = std::floor(100 * x) - 100 * d;
  const float sec = (10000 * x - 10000 * d) - 100 * m;
  const float q = 10 * (60 * m + sec) / 6;
  return (q / 6000 + d) * sign;
}

}  // namespace skyrond
