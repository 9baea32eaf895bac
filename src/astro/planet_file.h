// "planet.dat", the planet series: read once at start-up and kept in memory (the program keeps it
// in ProgramState::planetSeries), so that the many Sun and planet evaluations of one action never
// reopen the file; every computation takes it as an input.
//
// Layout (items separated by commas, blanks or line ends): eight head pairs (a_k, b_k) of the
// mean longitudes lambda_k = a_k + b_k T; then eight body records, Earth, Mercury, Venus, Mars,
// Jupiter, Saturn, Uranus, Neptune, each a term count, a name, a0, L0..L2, k0..k2, h0..h2,
// q0..q2, p0..p2, followed by that many terms of 16 numbers: the multipliers m_1..m_8 and the
// coefficients sa, ca, sl, cl, sk, ck, sh, ch. Angles in radians, distances in astronomical
// units, T in Julian centuries from J2000.0.
#pragma once

#include <string>

#include "core/planet_series.h"

namespace skyrond {

// The file's name in the data folder.
constexpr const char* kPlanetFile = "planet.dat";

// Parses the planet file at `path` into a series (with `loaded` set), the ephemeris that the
// value API takes. The head and L0..L2 keep double precision; every other number is single
// precision as read. Throws DataError naming the file and the item for a missing file, a file
// that ends early, an item that is not a number, a term count or multiplier that is not a whole
// number, or a semi-major axis outside 0.1..100 AU; and naming the file when the series,
// evaluated once over the supported years (planet_series_check.h), gives a body no finite
// position or puts the Earth outside 0.98..1.02 AU from the Sun.
PlanetSeries ReadPlanetSeries(const std::string& path);

}  // namespace skyrond
