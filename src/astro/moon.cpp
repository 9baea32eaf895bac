#include <cmath>

#include "astro/angles.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

// Mean arguments of the lunar theory for T, radians (L in degrees).
struct LunarArguments {
  double L;     // Moon's mean longitude, degrees
  double l;     // Moon's mean anomaly
  double lSun;  // Sun's mean anomaly
  double F;     // argument of latitude
  double D;     // mean elongation
};

LunarArguments Arguments(const ProgramState& s, double t) {
  const double circle = s.arcsecPerCircle, k = s.radPerArcsec;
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

void ComputeMoon(ProgramState& s, bool positionOnly) {
  SunMoonState& m = s.sunMoon;
  const LunarArguments a = Arguments(s, s.astroTime.centuries);
  float lambda = static_cast<float>(a.L + LongitudeSum(a) / 3600);
  lambda = lambda - 360 * std::floor(lambda / 360);
  if (lambda < 0) lambda += 360;
  const float beta = LatitudeSum(a) / 3600;
  m.moonParallax = DegToRad(ParallaxSum(a) / 3600);
  m.moonLatitude = DegToRad(beta);
  m.moonLongitude = DegToRad(lambda);

  // The parallax is applied in the equator of date, where the hour angle lst - ra holds; the
  // topocentric place is then referred to J2000.0.
  const Equatorial geocentric = EclipticToEquatorial(s, m.moonLongitude, m.moonLatitude);
  const Equatorial topocentric = Topocentric(s, geocentric.ra, geocentric.dec, m.moonParallax);
  const Equatorial j2000 = PrecessToJ2000(s, topocentric.ra, topocentric.dec);
  m.moonRA = j2000.ra;
  m.moonDec = j2000.dec;
  if (positionOnly) return;

  // The sidereal time is the one Topocentric has just computed.
  m.moonAltitude = RadToDeg(EquatorialToHorizontal(s, m.moonRA, m.moonDec).alt);
  m.moonElongation = RadToDeg(m.moonLongitude) - m.solarLongitude;
  if (m.moonElongation < 0) m.moonElongation += 360;
  m.moonAge = m.moonElongation * 29.5f / 360;
}

}  // namespace skyrond
