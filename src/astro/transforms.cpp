#include "astro/transforms.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {

Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec) {
  const SiteConstants& site = s.siteConstants;
  // The hour angle of the place of date.
  const Equatorial d = PrecessToDate(s, ra, dec);
  const float H = s.astroTime.lst - d.ra;
  float alt =
      ArcSin(std::sin(d.dec) * site.sinLatitude + std::cos(d.dec) * site.cosLatitude * std::cos(H));
  float az = ArcCos(
      (std::cos(d.dec) * site.sinLatitude * std::cos(H) - std::sin(d.dec) * site.cosLatitude) /
      std::cos(alt));
  // East of the meridian the azimuth lies beyond pi.
  if (std::sin(H) * std::cos(d.dec) < 0 && std::sin(az) * std::cos(alt) >= 0) az = -az;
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
