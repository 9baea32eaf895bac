// Heliocentric and geocentric positions of the Earth and seven planets from the planet series
// (see planet_file.h): mean elliptic elements as polynomials in T, corrected by periodic terms
// whose arguments are integer combinations of the eight mean longitudes of the head, solved
// with Kepler's equation and rotated from the J2000 ecliptic to the J2000 mean equator with the
// fixed obliquity obliquityJ2000. No light time, aberration or nutation.
//
// T is `centuries` of AstroTime. Record index 0 is the Earth, 1..7 Mercury to Neptune.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Elements of one record for T: semi-major axis (AU), eccentricity, inclination, longitudes of
// the ascending node and of perihelion, mean anomaly (radians).
struct OrbitElements {
  float a = 0;
  float e = 0;
  float i = 0;
  float node = 0;
  float perihelion = 0;
  float meanAnomaly = 0;
};

// Heliocentric equatorial rectangular position (AU), its radius, and the direction and
// distance as seen from (earthX, earthY, earthZ) of SunMoonState. The right ascension lies in
// -pi/2..3 pi/2 (not wrapped).
struct OrbitPoint {
  float x = 0, y = 0, z = 0;
  float r = 0;
  float ra = 0, dec = 0;
  float distance = 0;
};

// meanLongitudes[1..8] = a_k + b_k T (double precision). Called by ComputeSun and
// ComputePlanets.
void EvaluateHead(ProgramState& s);

// The elements of record `index` for T with its periodic terms (coefficient unit 1e-07 for
// records 0..4, 1e-06 for 5..7; a term whose sl is not whole is multiplied by T) and, for
// Jupiter and Saturn, the great-inequality terms in q and p. Uses the mean longitudes of the
// last EvaluateHead.
OrbitElements EvaluateRecord(const ProgramState& s, int index);

// Kepler's equation (30 fixed-point steps) and the rotation to the equator.
OrbitPoint OrbitPosition(const ProgramState& s, const OrbitElements& elements);

// The planet pass after ComputeRiseSet: AstroTime and the mean longitudes for the clock's
// instant, the Earth (which also refreshes the Sun and sunEclipticLongitude), then Mercury to
// Neptune; ends with ComputeMoon(false). Loads the planet series when it is not yet in memory
// (DataError).
void ComputePlanets(ProgramState& s);

}  // namespace skyrond
