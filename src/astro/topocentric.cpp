#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"

namespace skyrond {

Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax) {
  ComputeSiderealTime(s);
  const SiteConstants& site = s.siteConstants;
  const float lst = s.astroTime.lst;
  // Geocentric distance components of the site, Earth radii: 0.006694 = e^2 of the ellipsoid,
  // 0.993306 = 1 - e^2, 1.568e-07 = one metre over the equatorial radius.
  const float c = 1 / std::sqrt(1 - 0.006694f * site.sinLatitude * site.sinLatitude);
  const float k = 0.0000001568f * site.elevation;
  const float rc = site.cosLatitude * (k + c);
  const float rs = site.sinLatitude * ((k + c) * 0.993306f);
  const float d = 0.5f / std::tan(parallax / 2);  // distance of the body, Earth radii
  const float x = std::cos(dec) * d * std::cos(lst - ra) - rc;
  const float y = std::cos(dec) * d * std::sin(lst - ra);
  const float z = std::sin(dec) * d - rs;
  float hourAngle = std::atan(y / x);
  if (x < 0) hourAngle += kPi;
  return {lst - hourAngle, std::atan(z / std::sqrt(x * x + y * y))};
}

}  // namespace skyrond
