// The check of a planet series before the program uses it: evaluated at the start of every
// supported year and at the end of the last, every body must have finite elements and a finite
// position, and the Earth must lie 0.98..1.02 AU from the Sun (its orbit reaches 0.983 and 1.017
// AU). The 202 evaluations take a few milliseconds.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Throws DataError naming the file, for example "skd/planet.dat: the series puts the Earth
// 0.001 AU from the Sun in 1900, not 0.98..1.02 AU".
void CheckPlanetSeries(const PlanetSeries& series, const std::string& path);

}  // namespace skyrond
