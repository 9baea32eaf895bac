/*
 * Turns geographic degrees into a Site's constants: 30 degrees east becomes 2 longitude hours,
 * latitude its sine and cosine.
 */
#include "astro/site.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {

Site SiteAt(float longitudeDeg, float latitudeDeg, float elevationM, float timeZoneH) {
  const float latitude = DegToRad(latitudeDeg);
  return {longitudeDeg / 15, std::sin(latitude), std::cos(latitude), elevationM, timeZoneH};
}

}  // namespace skyrond
