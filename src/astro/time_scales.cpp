/*
 * Computes the time quantities that the Sun, Moon and coordinate transforms share. TimeScalesAt
 * keeps two century counts: the one of the instant drives obliquity and precession, the one of 0h
 * UT drives the sidereal time. The site enters only through its longitude, in the local sidereal
 * time.
 */
#include "astro/time_scales.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {
namespace {

constexpr double kJ2000 = 2451545;
constexpr double kDaysPerCentury = 36525;
constexpr double kMjdZero = 2400000.5;
constexpr double kRadPerArcsec = 4.848136812e-06;
constexpr float kSiderealRate = 1.0027379f;  // sidereal hours per solar hour

}  // namespace

float MeanObliquity(double t) {
  const double arcsec = 84381.448 - 46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t;
  return DegToRad(static_cast<float>(arcsec / 3600));
}

PrecessionMatrix PrecessionToJ2000(double T) {
  // T: the starting epoch; t: the interval from it to J2000.0.
  const double t = -T;
  // Converts the arcsecond polynomials below to radians for the sines and cosines.
  const double k = kRadPerArcsec;
  const double rate = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  // Each term of the three angles has a factor t, so at J2000.0 they vanish and the matrix is the
  // identity.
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
    for (int j = 0; j < 3; ++j) m[i][j] = static_cast<float>(r[i][j]);
  }
  return m;
}

float Gmst0Hours(double t0) {
  double g =
      (24110.54841 + 8640184.812866 * t0 + 0.093104 * t0 * t0 - 0.0000062 * t0 * t0 * t0) / 3600;
  // Taking the floor drops whole days for negative values too: -1 hour becomes 23.
  g = g - 24 * std::floor(g / 24);
  if (g < 0) g += 24;
  return static_cast<float>(g);
}

float LocalSiderealTime(float gmst0Hours, float utHours, float longitudeHours) {
  // Sidereal time runs faster than UT, so 12 UT hours add about 12.033 sidereal hours.
  float h = utHours * kSiderealRate + gmst0Hours + longitudeHours;
  if (h >= 24) h -= 24;
  if (h < 0) h += 24;
  return HoursToRad(h);
}

TimeScales TimeScalesAt(const Instant& instant, const Site& site) {
  TimeScales t;
  // Subtracting the epoch before adding the day fraction keeps more of the fraction's digits than
  // starting from the full Julian day.
  t.daysJ2000 = (instant.jd0 - kJ2000) + instant.utHours / 24;
  t.jdUT = instant.jd0 + instant.utHours / 24;
  // Single precision is coarse here: near MJD 60000 adjacent values are 1/256 day, over 5 minutes,
  // apart.
  t.mjd = static_cast<float>(t.jdUT - kMjdZero);
  t.centuries = t.daysJ2000 / kDaysPerCentury;
  // Leaves out the hours because LocalSiderealTime adds them at the sidereal rate; including them
  // here would count their sidereal gain twice.
  t.centuries0 = (instant.jd0 - kJ2000) / kDaysPerCentury;
  t.obliquity = MeanObliquity(t.centuries);
  t.precessionToJ2000 = PrecessionToJ2000(t.centuries);
  t.gmst0Hours = Gmst0Hours(t.centuries0);
  t.lst = LocalSiderealTime(t.gmst0Hours, static_cast<float>(instant.utHours), site.longitudeHours);
  return t;
}

}  // namespace skyrond
