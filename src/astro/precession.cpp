#include <cmath>

#include "astro/angles.h"
#include "astro/transforms.h"

namespace skyrond {

Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec) {
  // T: the starting epoch in Julian centuries from J2000.0; t: the interval to J2000.0.
  const double T = s.astroTime.centuries;
  const double t = -T;
  const double k = s.radPerArcsec;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const float zeta =
      static_cast<float>((rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * k);
  const float z =
      static_cast<float>((rate * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) * k);
  const float theta = static_cast<float>(((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t -
                                          (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) *
                                         k);
  const float cz = std::cos(z), sz = std::sin(z);
  const float cZeta = std::cos(zeta), sZeta = std::sin(zeta);
  const float cTheta = std::cos(theta), sTheta = std::sin(theta);
  const float r11 = cTheta * cZeta * cz - sz * sZeta;
  const float r12 = -sZeta * cTheta * cz - sz * cZeta;
  const float r13 = -sTheta * cz;
  const float r21 = cTheta * cZeta * sz + cz * sZeta;
  const float r22 = -sZeta * cTheta * sz + cz * cZeta;
  const float r23 = -sTheta * sz;
  const float r31 = sTheta * cZeta;
  const float r32 = -sZeta * sTheta;
  const float r33 = cTheta;
  const float u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const float w = std::sin(dec);
  const float u1 = r11 * u + r12 * v + r13 * w;
  const float v1 = r21 * u + r22 * v + r23 * w;
  const float w1 = r31 * u + r32 * v + r33 * w;
  float ra1 = std::atan(v1 / u1);
  if (u1 < 0) ra1 += kPi;
  return {ra1, std::atan(w1 / std::sqrt(u1 * u1 + v1 * v1))};
}

}  // namespace skyrond
