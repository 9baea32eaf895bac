// The star catalogue "katalog.dat" (held in memory) and its zone index "ki.dat".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "data/value_range.h"

namespace skyrond {

constexpr int kStarZoneCount = 162;
constexpr std::size_t kStarRecordLength = 52;
// A star's visual magnitude: none is brighter than Sirius (-1.46), and the faintest catalogued
// stars lie near 21.
constexpr ValueRange kStarMagnitudeRange{-2, 25};

// "ki.dat": 162 lines x 2 number items, zone 1 first: f = first record of the zone, g = number of
// its records plus 1; entries 1..162 hold (f, g - 1). Zone z = 18 b + c + 1 covers declination
// band b (0..8, from -90 degrees in 20-degree steps) and right-ascension cell c (0..17).
std::array<StarZone, kStarZoneCount + 1> ReadStarZoneIndex(const std::string& path);

// Reads the whole catalogue "katalog.dat" once and checks it against the zone index: every
// record's right ascension (0..2 pi), declination (-pi/2..pi/2) and magnitude
// (kStarMagnitudeRange), every zone within the file, and within a zone the magnitudes from bright
// to faint (the chart stops reading a zone at its first star too faint to draw). Record k is
// returned at index k - 1: bytes 1-4 ra, 5-8 dec (radians, J2000), 9-12 visual magnitude
// (little-endian singles), then 40 bytes of text fields that the program does not use. Throws
// DataError naming the file, the record and the field, for example "skd/katalog.dat: record 12:
// the magnitude is 1E+30, not within -2..25".
std::vector<StarRecord> ReadStarCatalogue(const std::string& path,
                                          const std::array<StarZone, kStarZoneCount + 1>& zones);

}  // namespace skyrond
