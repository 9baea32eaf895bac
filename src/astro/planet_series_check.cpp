#include "astro/planet_series_check.h"

#include <cmath>

#include "astro/orbits.h"
#include "astro/supported_dates.h"
#include "core/data_error.h"
#include "core/number_text.h"

namespace skyrond {
namespace {

constexpr const char* kBodyNames[8] = {"the Earth", "Mercury", "Venus",  "Mars",
                                       "Jupiter",   "Saturn",  "Uranus", "Neptune"};
constexpr float kEarthNearest = 0.98f;  // AU
constexpr float kEarthFarthest = 1.02f;
constexpr int kEpochYear = 2000;  // J2000.0, T = 0

bool AllFinite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Julian centuries from J2000.0 to the start of a year (close enough for a check).
double CenturiesAt(int year) {
  return (year - kEpochYear) / 100.0;
}

void CheckAt(const PlanetSeries& series, int year, const std::string& path) {
  const std::array<OrbitElements, 8> elements = AllOrbitElementsAt(series, CenturiesAt(year));
  HelioPoint earth;
  const std::string when = " in " + std::to_string(year);
  for (int index = 0; index < 8; ++index) {
    const OrbitElements& el = elements[index];
    const OrbitPoint o = OrbitPositionFrom(el, earth);
    if (!AllFinite({el.a, el.e, el.i, el.node, el.perihelion, el.meanAnomaly, o.x, o.y, o.z, o.r,
                    o.ra, o.dec, o.distance})) {
      throw DataError(path + ": the series gives " + kBodyNames[index] +
                      " no finite orbit or position" + when);
    }
    if (index == 0) {
      if (o.r < kEarthNearest || o.r > kEarthFarthest) {
        throw DataError(path + ": the series puts the Earth " + PlainNumber(o.r) +
                        " AU from the Sun" + when + ", not 0.98..1.02 AU");
      }
      earth = {o.x, o.y, o.z};
    }
  }
}

}  // namespace

void CheckPlanetSeries(const PlanetSeries& series, const std::string& path) {
  for (int year = kFirstSupportedYear; year <= kLastSupportedYear + 1; ++year) {
    CheckAt(series, year, path);
  }
}

}  // namespace skyrond
