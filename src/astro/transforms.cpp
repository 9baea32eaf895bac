#include "astro/transforms.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {

Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec) {
  const SiteConstants& site = s.siteConstants;
  // The place of date as direction cosines, turned by the sidereal time: cos dec cos H,
  // cos dec sin H and sin dec of H = lst - ra of date, without the angles themselves. Double
  // products, the vector brought back to unit length and cos alt from sin alt keep the azimuth of
  // a place on the meridian at 0 or pi (the arccosine of nearly 1 magnifies rounding).
  const DirectionCosines d = DirectionOfDate(s, ra, dec);
  const double cosLst = std::cos(s.astroTime.lst), sinLst = std::sin(s.astroTime.lst);
  const double x = cosLst * d.x + sinLst * d.y, y = sinLst * d.x - cosLst * d.y;
  const double norm = std::sqrt(x * x + y * y + d.z * d.z);
  const double cosDecCosH = x / norm, cosDecSinH = y / norm, sinDec = d.z / norm;
  const double sinAlt = sinDec * site.sinLatitude + cosDecCosH * site.cosLatitude;
  // Never 0: at the zenith the azimuth is arbitrary but a number.
  const double cosAlt = std::sqrt(std::fmax(1e-18, 1 - sinAlt * sinAlt));
  const float alt = ArcSin(static_cast<float>(sinAlt));
  float az = ArcCos(
      static_cast<float>((cosDecCosH * site.sinLatitude - sinDec * site.cosLatitude) / cosAlt));
  // East of the meridian the azimuth lies beyond pi.
  if (cosDecSinH < 0 && std::sin(az) * cosAlt >= 0) az = -az;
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
  // The place of date lst - H, referred to J2000.0.
  const Equatorial j2000 = PrecessToJ2000(s, s.astroTime.lst - H, dec);
  float ra = j2000.ra;
  if (ra < 0) ra += 2 * kPi;
  if (ra > 2 * kPi) ra -= 2 * kPi;
  return {ra, j2000.dec};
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

}  // namespace skyrond
