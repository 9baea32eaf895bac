/*
 * Tries a freshly read series by computing orbits and positions from it at chosen years, and
 * throws at the first body that fails. A coarse pass over the Earth and Neptune runs for every
 * file; a yearly pass over all eight bodies follows unless the file's bytes match the shipped one.
 * Returning without an exception is the only sign of success.
 */
#include "astro/planet_series_check.h"

#include <zlib.h>

#include <algorithm>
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
constexpr int kQuickStepYears = 10;
constexpr int kNeptune = 7;
// skd/planet.dat as tools/planet_fit writes it (tests/astro/test_planet_file.cpp pins it).
constexpr std::size_t kShippedBytes = 29103;
// Size and checksum describe one file and must be updated together when it is regenerated; until
// then the new file simply gets the full yearly check.
constexpr unsigned long kShippedCrc32 = 0x14bd1c74;

bool AllFinite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Julian centuries from J2000.0 to the start of a year (close enough for a check).
double CenturiesAt(int year) {
  // For example 1900 gives -1.0 and 2101 gives 1.01.
  return (year - kEpochYear) / 100.0;
}

// The finite test has to come before the distance test: a NaN radius compares false with both
// bounds and would pass the range check.
void CheckBody(int index, const OrbitElements& el, const OrbitPoint& o, const std::string& path,
               const std::string& when) {
  if (!AllFinite({el.a, el.e, el.i, el.node, el.perihelion, el.meanAnomaly, o.x, o.y, o.z, o.r,
                  o.ra, o.dec, o.distance})) {
    throw DataError(path + ": the series gives " + kBodyNames[index] +
                    " no finite orbit or position" + when);
  }
  if (index == 0 && (o.r < kEarthNearest || o.r > kEarthFarthest)) {
    throw DataError(path + ": the series puts the Earth " + PlainNumber(o.r) + " AU from the Sun" +
                    when + ", not 0.98..1.02 AU");
  }
}

// Every body at the start of the year.
void CheckAllAt(const PlanetSeries& series, int year, const std::string& path) {
  const std::array<OrbitElements, 8> elements = AllOrbitElementsAt(series, CenturiesAt(year));
  const std::string when = " in " + std::to_string(year);
  // Starts at the origin, the Sun, from which the Earth itself is seen. Index 0 must be handled
  // first, because its position then becomes the viewpoint for bodies 1 to 7.
  HelioPoint earth;
  for (int index = 0; index < 8; ++index) {
    const OrbitPoint o = OrbitPositionFrom(elements[index], earth);
    CheckBody(index, elements[index], o, path, when);
    if (index == 0) earth = {o.x, o.y, o.z};
  }
}

// The Earth, which the Sun's place comes from, and Neptune, whose terms reach furthest into the
// series, at the start of the year.
void CheckEarthAndNeptuneAt(const PlanetSeries& series, int year, const std::string& path) {
  const double t = CenturiesAt(year);
  const MeanLongitudes lambda = MeanLongitudesAt(series, t);
  const std::string when = " in " + std::to_string(year);
  const OrbitElements earthElements = OrbitElementsAt(series, 0, t, lambda);
  const OrbitPoint earth = OrbitPositionFrom(earthElements, {});
  CheckBody(0, earthElements, earth, path, when);
  const OrbitElements neptune = OrbitElementsAt(series, kNeptune, t, lambda);
  CheckBody(kNeptune, neptune, OrbitPositionFrom(neptune, {earth.x, earth.y, earth.z}), path, when);
}

}  // namespace

void CheckPlanetSeries(const PlanetSeries& series, const std::string& path,
                       std::string_view fileBytes) {
  // The years run 1900, 1910 and so on to 2100; the next, 2110, is cut to 2101, the end of the
  // last supported year, and ends the loop after 22 evaluations.
  for (int year = kFirstSupportedYear;; year += kQuickStepYears) {
    const int checked = std::min(year, kLastSupportedYear + 1);
    CheckEarthAndNeptuneAt(series, checked, path);
    if (checked == kLastSupportedYear + 1) break;
  }
  if (IsShippedPlanetFile(fileBytes)) return;
  for (int year = kFirstSupportedYear; year <= kLastSupportedYear + 1; ++year) {
    CheckAllAt(series, year, path);
  }
}

bool IsShippedPlanetFile(std::string_view fileBytes) {
  // Comparing sizes first spares the checksum for files of another length, and guarantees that the
  // length fits zlib's uInt below.
  if (fileBytes.size() != kShippedBytes) return false;
  const auto* bytes = reinterpret_cast<const Bytef*>(fileBytes.data());
  // The inner call with Z_NULL returns zlib's starting value for the checksum.
  return crc32(crc32(0, Z_NULL, 0), bytes, static_cast<uInt>(fileBytes.size())) == kShippedCrc32;
}

}  // namespace skyrond
