// The planet routines of the clock's instant (orbits.h holds the value API they call): the
// head's mean longitudes and the elements and places of the records for T = `centuries` of
// AstroTime, and the planet pass. Record index 0 is the Earth, 1..7 Mercury to Neptune.
#pragma once

#include "astro/orbits.h"
#include "core/program_state.h"

namespace skyrond {

// meanLongitudes[1..8] = a_k + b_k T (double precision). Called by ComputeSun and
// ComputePlanets.
void EvaluateHead(ProgramState& s);

// The elements of record `index` for T with the mean longitudes of the last EvaluateHead.
OrbitElements EvaluateRecord(const ProgramState& s, int index);

// The place of the elements as seen from (earthX, earthY, earthZ) of SunMoonState.
OrbitPoint OrbitPosition(const ProgramState& s, const OrbitElements& elements);

// The planet pass after ComputeRiseSet: AstroTime and the mean longitudes for the clock's
// instant, the Earth (which also refreshes the Sun and sunEclipticLongitude), then Mercury to
// Neptune; ends with ComputeMoon(false). The planet series is the one read at start-up.
void ComputePlanets(ProgramState& s);
// What ComputePlanets stores (the Sun from the Earth's record, the planets), from the places of
// the instant of AstroTime already computed.
void StorePlanets(ProgramState& s, const PlanetPlaces& places);

}  // namespace skyrond
