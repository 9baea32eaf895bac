#include "core/sexagesimal.h"

#include <cmath>

namespace skyrond {
namespace {

float Sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

struct SexagesimalParts {
  float degrees, minutes, seconds;
};

// The whole part, the first two decimals and the rest (seconds with their fraction) of |v|.
SexagesimalParts Split(float v) {
  // The 1e-6 lifts a value stored just below its last digit (48.0829999 for 48.0830).
  const float x = 0.000001f + std::fabs(v);
  const float d = std::floor(x);
  const float m = std::floor(100 * x) - 100 * d;
  return {d, m, (10000 * x - 10000 * d) - 100 * m};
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
  const SexagesimalParts p = Split(v);
  const float q = 10 * (60 * p.minutes + p.seconds) / 6;
  return (q / 6000 + p.degrees) * Sign(v);
}

bool SexagesimalMinutesSecondsValid(float v) {
  const SexagesimalParts p = Split(v);
  return p.minutes < 60 && p.seconds < 60;
}

}  // namespace skyrond
