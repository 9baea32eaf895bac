// Starting values for a body's mean elements: osculating elements at J2000 from the reference
// position and velocity, with the mean motion taken from the drift of the heliocentric
// longitude over the fit interval and the semi-major axis from Kepler's third law.
#pragma once

#include <vector>

#include "body_fit.h"
#include "series_model.h"

namespace skyrond::planet_fit {

BodySeries InitialSeries(int body, const std::vector<Sample>& samples);

}  // namespace skyrond::planet_fit
