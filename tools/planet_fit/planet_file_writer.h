// The text of "planet.dat" with fixed printf formats, so that the same fit always gives the
// same bytes: the eight head pairs, then per body its term count and name, a0, the L, k, h, q
// and p polynomials and its terms (eight integer multipliers, eight coefficients in file
// units with two decimals). The sine coefficient in longitude (sl) tells the kinds apart: whole
// for a periodic term, not whole for a mixed one; it is rounded to satisfy that.
#pragma once

#include <string>

#include "fit_driver.h"

namespace skyrond::planet_fit {

std::string FormatPlanetFile(const PlanetFile& file);

}  // namespace skyrond::planet_fit
