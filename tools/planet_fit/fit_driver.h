// The whole fit: the polynomial mean elements of every body, the head taken from them, then
// the periodic terms of each body chosen and refined until its geocentric error meets its goal.
#pragma once

#include <array>

#include "series_model.h"

namespace skyrond::planet_fit {

struct PlanetFile {
  Head head;
  std::array<BodySeries, kBodyCount> bodies;
};

struct FitSettings {
  bool verbose = false;
};

PlanetFile FitPlanetFile(const FitSettings& settings);

}  // namespace skyrond::planet_fit
