// Heliocentric and geocentric positions of the Earth and seven planets from the planet series:
// mean elliptic elements as polynomials in time, corrected by periodic terms whose arguments are
// integer combinations of eight mean longitudes, solved with Kepler's equation.
#pragma once

#include "core/program_state.h"

namespace skyrond {

struct OrbitElements {
  double a = 0;  // semi-major axis, AU
  double e = 0;
  double i = 0;
  double node = 0;
  double perihelion = 0;  // longitude of perihelion
  double meanAnomaly = 0;
};

struct OrbitResult {
  double x = 0, y = 0, z = 0;  // heliocentric equatorial (J2000), AU
  double r = 0;
  double ra = 0, dec = 0;  // geocentric direction
  double distance = 0;     // from the Earth
};

// Parses s.dataFolder + "planet.dat" once into s.planetSeries. Throws DataError.
void LoadPlanetSeries(ProgramState& s);
// The eight mean longitudes of the series head for the clock's T.
void EvaluateHead(ProgramState& s);
OrbitElements EvaluateRecord(const ProgramState& s, int index);
OrbitResult OrbitPosition(const ProgramState& s, const OrbitElements& elements);
// The planet pass of every recompute pass; ends with ComputeMoon(false).
void ComputePlanets(ProgramState& s);

}  // namespace skyrond
