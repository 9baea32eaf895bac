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

// A point of the unit circle, cos a + i sin a; the product of two adds their angles.
struct Turn {
  double c = 1, s = 0;
};

Turn operator*(const Turn& a, const Turn& b) {
  return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

// The angle taken negative.
Turn operator~(const Turn& a) {
  return {a.c, -a.s};
}

Turn TurnOf(double angle) {
  return {std::cos(angle), std::sin(angle)};
}

// e^(i x) of the arguments and of the multiples the series use: the sines and cosines of every
// term from one sine and cosine of each argument.
struct ArgumentTurns {
  Turn l, l2, l3, m, F, F2, D, D2, D4;

  explicit ArgumentTurns(const LunarArguments& a)
      : l(TurnOf(a.l)), m(TurnOf(a.lSun)), F(TurnOf(a.F)), D(TurnOf(a.D)) {
    l2 = l * l;
    l3 = l2 * l;
    F2 = F * F;
    D2 = D * D;
    D4 = D2 * D2;
  }
};

// Perturbations of the longitude, arcseconds.
float LongitudeSum(const ArgumentTurns& a) {
  float sum = 0;
  sum += 22639 * a.l.s - 4586 * (a.l * ~a.D2).s + 2369 * a.D2.s + 769 * a.l2.s - 668 * a.m.s;
  sum +=
      -411 * a.F2.s - 211 * (a.l2 * ~a.D2).s - 206 * (a.m * a.l * ~a.D2).s + 192 * (a.D2 * a.l).s;
  sum += -165 * (a.m * ~a.D2).s + 147 * (a.l * ~a.m).s - 125 * a.D.s - 109 * (a.m * a.l).s -
         55 * (a.F2 * ~a.D2).s;
  sum += -45 * (a.F2 * a.l).s + 39 * (a.l * ~a.F2).s - 38 * (a.l * ~a.D4).s + 36 * a.l3.s -
         30 * (a.l2 * ~a.D4).s;
  return sum;
}

// Latitude, arcseconds.
float LatitudeSum(const ArgumentTurns& a) {
  float sum = 0;
  sum += 18461 * a.F.s + 1010 * (a.F * a.l).s + 999 * (a.l * ~a.F).s - 623 * (a.F * ~a.D2).s;
  sum += -199 * (a.l * ~a.F * ~a.D2).s - 166 * (a.F * a.l * ~a.D2).s + 117 * (a.D2 * a.F).s +
         61 * (a.l2 * a.F).s;
  sum += 33 * (a.l * ~a.F * a.D2).s + 31 * (a.l2 * ~a.F).s - 29 * (a.F * ~a.D2 * a.m).s -
         15 * (a.l2 * a.F * ~a.D2).s;
  return sum;
}

// Horizontal parallax, arcseconds.
float ParallaxSum(const ArgumentTurns& a) {
  return static_cast<float>(3422 + 186 * a.l.c + 34 * (a.l * ~a.D2).c + 28 * a.D2.c + 10 * a.l2.c);
}

}  // namespace

MoonPlace MoonPlaceAt(const TimeScales& t, const Site& site) {
  const LunarArguments a = Arguments(t.centuries);
  const ArgumentTurns turns(a);
  float lambda = static_cast<float>(a.L + LongitudeSum(turns) / 3600);
  lambda = lambda - 360 * std::floor(lambda / 360);
  if (lambda < 0) lambda += 360;
  const float beta = LatitudeSum(turns) / 3600;
  MoonPlace m;
  m.parallax = DegToRad(ParallaxSum(turns) / 3600);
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
