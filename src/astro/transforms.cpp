#include "astro/transforms.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"

namespace skyrond {

Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec) {
  const SiteConstants& site = s.siteConstants;
  float H = s.astroTime.lst - ra;
  float alt =
      ArcSin(std::sin(dec) * site.sinLatitude + std::cos(dec) * site.cosLatitude * std::cos(H));
  float az =
      ArcCos((std::cos(dec) * site.sinLatitude * std::cos(H) - std::sin(dec) * site.cosLatitude) /
             std::cos(alt));
  // East of the meridian the azimuth lies beyond pi.
  if (std::sin(H) * std::cos(dec) < 0 && std::sin(az) * std::cos(alt) >= 0) az = -az;
  if (az < 0) az += 2 * kPi;
  return {alt, az};
}

Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az) {
  const SiteConstants& site = s.siteConstants;
  float dec =
      ArcSin(std::sin(alt) * site.sinLatitude - std::cos(alt) * site.cosLatitude * std::cos(az));
  float H =
      ArcCos((std::sin(alt) * site.cosLatitude + std::cos(alt) * site.sinLatitude * std::cos(az)) /
             std::cos(dec));
  if (std::cos(dec) * std::sin(H) >= 0 && std::sin(az) * std::cos(alt) < 0) H = -H;
  float ra = s.astroTime.lst - H;
  if (ra < 0) ra += 2 * kPi;
  if (ra > 2 * kPi) ra -= 2 * kPi;
  return {ra, dec};
}

Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec) {
  const float e = s.astroTime.obliquity;
  float beta = ArcSin(std::cos(e) * std::sin(dec) - std::sin(e) * std::cos(dec) * std::sin(ra));
  float lambda = ArcSin((std::sin(e) * std::sin(dec) + std::cos(e) * std::cos(dec) * std::sin(ra)) /
                        std::cos(beta));
  // Quadrant: the arcsine alone cannot tell lambda from pi - lambda.
  if (std::fabs(std::cos(beta) * std::cos(lambda) - std::cos(ra) * std::cos(dec)) > 0.001f) {
    lambda = kPi - lambda;
  }
  if (lambda > 2 * kPi) lambda -= 2 * kPi;
  if (lambda < 0) lambda += 2 * kPi;
  return {lambda, beta};
}

Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta) {
  const float e = s.astroTime.obliquity;
  float dec =
      ArcSin(std::cos(e) * std::sin(beta) + std::sin(lambda) * std::cos(beta) * std::sin(e));
  float ra =
      ArcSin((-std::sin(beta) * std::sin(e) + std::sin(lambda) * std::cos(beta) * std::cos(e)) /
             std::cos(dec));
  if ((std::cos(lambda) * std::cos(beta)) / (std::cos(ra) * std::cos(dec)) < 0) ra = kPi - ra;
  if (ra < 0) ra += 2 * kPi;
  if (ra >= 2 * kPi) ra -= 2 * kPi;
  return {ra, dec};
}

Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec) {
  const double T = s.astroTime.centuries;
  const double t = -T;  // from the epoch of date to J2000.0
  const double k = s.radPerArcsec;
  const double base = 2306.2181 + 1.39656 * T - 0.000139 * T * T;
  double zeta = (base * t + (0.30188 - 0.000344 * T) * t * t + 0.017998 * t * t * t) * k;
  double z = (base * t + (1.09468 + 0.000066 * T) * t * t + 0.018203 * t * t * t) * k;
  double theta = ((2004.3109 - 0.8533 * T - 0.000217 * T * T) * t -
                  (0.42665 + 0.000217 * T) * t * t - 0.041833 * t * t * t) *
                 k;
  const double cz = std::cos(z), sz = std::sin(z);
  const double cZ = std::cos(zeta), sZ = std::sin(zeta);
  const double cT = std::cos(theta), sT = std::sin(theta);
  const double r11 = cT * cZ * cz - sz * sZ, r12 = -sZ * cT * cz - sz * cZ, r13 = -sT * cz;
  const double r21 = cT * cZ * sz + cz * sZ, r22 = -sZ * cT * sz + cz * cZ, r23 = -sT * sz;
  const double r31 = sT * cZ, r32 = -sZ * sT, r33 = cT;
  const double u = std::cos(ra) * std::cos(dec), v = std::sin(ra) * std::cos(dec);
  const double w = std::sin(dec);
  const double u1 = r11 * u + r12 * v + r13 * w;
  const double v1 = r21 * u + r22 * v + r23 * w;
  const double w1 = r31 * u + r32 * v + r33 * w;
  double ra1 = std::atan(v1 / u1);
  if (u1 < 0) ra1 += kPi;
  double dec1 = std::atan(w1 / std::sqrt(u1 * u1 + v1 * v1));
  return {static_cast<float>(ra1), static_cast<float>(dec1)};
}

Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax) {
  ComputeSiderealTime(s);
  const SiteConstants& site = s.siteConstants;
  const float lst = s.astroTime.lst;
  float c = 1 / std::sqrt(1 - 0.006694f * site.sinLatitude * site.sinLatitude);
  float k = 0.0000001568f * site.elevation;  // elevation over the Earth's equatorial radius
  float rc = site.cosLatitude * (k + c);
  float rs = site.sinLatitude * ((k + c) * 0.993306f);
  float d = 0.5f / std::tan(parallax / 2);  // distance in Earth radii
  float x = std::cos(dec) * d * std::cos(lst - ra) - rc;
  float y = std::cos(dec) * d * std::sin(lst - ra);
  float z = std::sin(dec) * d - rs;
  float hourAngle = std::atan(y / x);
  if (x < 0) hourAngle += kPi;
  return {lst - hourAngle, std::atan(z / std::sqrt(x * x + y * y))};
}

}  // namespace skyrond
