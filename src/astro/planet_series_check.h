// The check of a planet series before the program uses it: every body must have finite elements
// and a finite position, and the Earth must lie 0.98..1.02 AU from the Sun (its orbit reaches
// 0.983 and 1.017 AU). The Earth and Neptune are evaluated at the start of every tenth supported
// year and at the end of the last (22 evaluations); unless the file is the one the program ships,
// whose full check has passed, every body then at the start of every supported year (202
// evaluations, about a millisecond).
#pragma once

#include <string>
#include <string_view>

#include "core/planet_series.h"

namespace skyrond {

// fileBytes: the whole file the series was read from. Throws DataError naming the file, for
// example "skd/planet.dat: the series puts the Earth 0.001 AU from the Sun in 1900, not
// 0.98..1.02 AU".
void CheckPlanetSeries(const PlanetSeries& series, const std::string& path,
                       std::string_view fileBytes);

// True for the bytes of the planet file the program ships (skd/planet.dat as tools/planet_fit
// writes it): its size and CRC-32 match.
bool IsShippedPlanetFile(std::string_view fileBytes);

}  // namespace skyrond
