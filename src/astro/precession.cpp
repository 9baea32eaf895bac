/*
 * Rotates directions between the mean equator of date and that of J2000.0. PrecessionToJ2000Matrix
 * builds the rotation from the state's centuries but only returns it; the other functions read the
 * copy in AstroTime, which must already be set for the same instant. PrecessToDate goes through
 * DirectionOfDate, which applies the rotation backwards.
 */
#include <cmath>

#include "astro/angles.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

// The direction of a unit vector: ra = atan(y / x), plus pi when x < 0 (so -pi/2..3 pi/2).
Equatorial Angles(float x, float y, float z) {
  // For x = -1, y = 1 the arctangent is -pi/4, and adding pi gives 3 pi/4, the right quadrant.
  float ra = std::atan(y / x);
  if (x < 0) ra += kPi;
  // The ratio does not depend on the vector's length, so rounding that leaves it slightly off 1
  // does no harm, as it could with an arcsine.
  return {ra, std::atan(z / std::sqrt(x * x + y * y))};
}

}  // namespace

PrecessionMatrix PrecessionToJ2000Matrix(const ProgramState& s) {
  // T: the starting epoch in Julian centuries from J2000.0; t: the interval to J2000.0.
  const double T = s.astroTime.centuries;
  const double t = -T;
  // The polynomials below give arc seconds; k turns them into radians. At T = 0.5, t is -0.5 and
  // zeta comes to about -1153.4 arc seconds; at T = 0 all three angles vanish and the matrix is
  // the identity.
  const double k = s.radPerArcsec;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  const double zeta = (rate * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * k;
  const double z = (rate * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) * k;
  const double theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t -
                        (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) *
                       k;
  const double cz = std::cos(z), sz = std::sin(z);
  const double cZeta = std::cos(zeta), sZeta = std::sin(zeta);
  const double cTheta = std::cos(theta), sTheta = std::sin(theta);
  const double r[3][3] = {
      {cTheta * cZeta * cz - sz * sZeta, -sZeta * cTheta * cz - sz * cZeta, -sTheta * cz},
      {cTheta * cZeta * sz + cz * sZeta, -sZeta * cTheta * sz + cz * cZeta, -sTheta * sz},
      {sTheta * cZeta, -sZeta * sTheta, cTheta}};
  PrecessionMatrix m;
  for (int i = 0; i < 3; ++i) {
    // The products are formed in double precision and rounded to float once, here.
    for (int j = 0; j < 3; ++j) m[i][j] = static_cast<float>(r[i][j]);
  }
  return m;
}

Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec) {
  const PrecessionMatrix& r = s.astroTime.precessionToJ2000;
  const float u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const float w = std::sin(dec);
  return Angles(r[0][0] * u + r[0][1] * v + r[0][2] * w, r[1][0] * u + r[1][1] * v + r[1][2] * w,
                r[2][0] * u + r[2][1] * v + r[2][2] * w);
}

DirectionCosines DirectionOfDate(const ProgramState& s, float ra, float dec) {
  // The inverse rotation is the transpose.
  const PrecessionMatrix& r = s.astroTime.precessionToJ2000;
  const double u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const double w = std::sin(dec);
  // Each sum runs down a column of r, where PrecessToJ2000 runs along a row.
  return {r[0][0] * u + r[1][0] * v + r[2][0] * w, r[0][1] * u + r[1][1] * v + r[2][1] * w,
          r[0][2] * u + r[1][2] * v + r[2][2] * w};
}

Equatorial PrecessToDate(const ProgramState& s, float ra, float dec) {
  const DirectionCosines d = DirectionOfDate(s, ra, dec);
  return Angles(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z));
}

}  // namespace skyrond
