#include "astro/moon_place.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {
namespace {

constexpr double kArcsecPerCircle = 1296000;
constexpr double kRadPerArcsec = 4.848136812e-06;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kKmPerAu = 149597870.7;

// Mean arguments of the lunar theory for T, radians (L in degrees).
struct LunarArguments {
  double L;     // Moon's mean longitude, degrees
  double l;     // Moon's mean anomaly
  double lSun;  // Sun's mean anomaly
  double F;     // argument of latitude
  double D;     // mean elongation
};

LunarArguments Arguments(double t) {
  const double circle = kArcsecPerCircle, k = kRadPerArcsec;
  LunarArguments a;
  a.L = (t * (circle * 1336 + 1108372.598) + 785939.157 - 5.802 * t * t + 0.019 * t * t * t) / 3600;
  a.l = (485866.733 + (circle * 1325 + 715922.633) * t + 31.31 * t * t + 0.064 * t * t * t) * k;
  a.lSun = (1287099.804 + (circle * 99 + 1292581.224) * t - 0.577 * t * t - 0.012 * t * t * t) * k;
  a.F = (335778.877 + (circle * 1342 + 295263.137) * t - 13.257 * t * t + 0.011 * t * t * t) * k;
  a.D = (1072261.307 + (circle * 1236 + 1105601.328) * t - 6.891 * t * t + 0.019 * t * t * t) * k;
  return a;
}

// Perturbations of the longitude, arcseconds.
float LongitudeSum(const LunarArguments& a) {
  const double l = a.l, m = a.lSun, F = a.F, D = a.D;
  float sum = 0;
  sum += 22639 * std::sin(l) - 4586 * std::sin(l - 2 * D) + 2369 * std::sin(2 * D) +
         769 * std::sin(2 * l) - 668 * std::sin(m);
  sum += -411 * std::sin(2 * F) - 211 * std::sin(2 * l - 2 * D) - 206 * std::sin(m + l - 2 * D) +
         192 * std::sin(2 * D + l);
  sum += -165 * std::sin(m - 2 * D) + 147 * std::sin(l - m) - 125 * std::sin(D) -
         109 * std::sin(m + l) - 55 * std::sin(2 * F - 2 * D);
  sum += -45 * std::sin(2 * F + l) + 39 * std::sin(l - 2 * F) - 38 * std::sin(l - 4 * D) +
         36 * std::sin(3 * l) - 30 * std::sin(2 * l - 4 * D);
  return sum;
}

// Latitude, arcseconds.
float LatitudeSum(const LunarArguments& a) {
  const double l = a.l, m = a.lSun, F = a.F, D = a.D;
  float sum = 0;
  sum += 18461 * std::sin(F) + 1010 * std::sin(F + l) + 999 * std::sin(l - F) -
         623 * std::sin(F - 2 * D);
  sum += -199 * std::sin(l - F - 2 * D) - 166 * std::sin(F + l - 2 * D) +
         117 * std::sin(2 * D + F) + 61 * std::sin(2 * l + F);
  sum += 33 * std::sin(l - F + 2 * D) + 31 * std::sin(2 * l - F) - 29 * std::sin(F - 2 * D + m) -
         15 * std::sin(2 * l + F - 2 * D);
  return sum;
}

// Horizontal parallax, arcseconds.
float ParallaxSum(const LunarArguments& a) {
  const double l = a.l, D = a.D;
  return static_cast<float>(3422 + 186 * std::cos(l) + 34 * std::cos(l - 2 * D) +
                            28 * std::cos(2 * D) + 10 * std::cos(2 * l));
}

}  // namespace

MoonPlace MoonPlaceAt(const TimeScales& t, const Site& site) {
  const LunarArguments a = Arguments(t.centuries);
  float lambda = static_cast<float>(a.L + LongitudeSum(a) / 3600);
  lambda = lambda - 360 * std::floor(lambda / 360);
  if (lambda < 0) lambda += 360;
  const float beta = LatitudeSum(a) / 3600;
  MoonPlace m;
  m.parallax = DegToRad(ParallaxSum(a) / 3600);
  m.latitude = DegToRad(beta);
  m.longitude = DegToRad(lambda);
  // The parallax is applied in the equator of date, where the hour angle lst - ra holds; the
  // topocentric place is then referred to J2000.0.
  m.geocentricOfDate = EclipticToEquatorial(t.obliquity, m.longitude, m.latitude);
  const Equatorial topocentric =
      Topocentric(t.lst, site, m.geocentricOfDate.ra, m.geocentricOfDate.dec, m.parallax);
  const Equatorial j2000 = PrecessToJ2000(t.precessionToJ2000, topocentric.ra, topocentric.dec);
  m.ra = j2000.ra;
  m.dec = j2000.dec;
  return m;
}

float MoonAltitudeOf(const MoonPlace& moon, const TimeScales& t, const Site& site) {
  return RadToDeg(EquatorialToHorizontal(t, site, moon.ra, moon.dec).alt);
}

float MoonElongationOf(const MoonPlace& moon, float solarLongitude) {
  float elongation = RadToDeg(moon.longitude) - solarLongitude;
  if (elongation < 0) elongation += 360;
  return elongation;
}

float MoonAgeOf(float elongation) {
  return elongation * 29.5f / 360;
}

MoonPhase MoonPhaseOf(const MoonPlace& moon, const Sun& sun, const TimeScales& t) {
  MoonPhase phase;
  phase.elongation = MoonElongationOf(moon, sun.solarLongitude);
  phase.age = MoonAgeOf(phase.elongation);
  // The geocentric angle psi between the Moon and the Sun, both of date, and the phase angle i
  // at the Moon from the two distances.
  const DirectionCosines s = DirectionOfDate(t.precessionToJ2000, sun.place.ra, sun.place.dec);
  const double ra = moon.geocentricOfDate.ra, dec = moon.geocentricOfDate.dec;
  const double cosPsi =
      std::cos(dec) * std::cos(ra) * s.x + std::cos(dec) * std::sin(ra) * s.y + std::sin(dec) * s.z;
  const double psi = std::acos(std::fmax(-1.0, std::fmin(1.0, cosPsi)));
  const double moonKm = kEarthRadiusKm / std::sin(moon.parallax);
  const double sunKm = sun.place.distance * kKmPerAu;
  const double i = std::atan2(sunKm * std::sin(psi), moonKm - sunKm * std::cos(psi));
  phase.illuminatedFraction = (1 + std::cos(i)) / 2;
  return phase;
}

}  // namespace skyrond
