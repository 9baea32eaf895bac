// Heliocentric and geocentric positions of the Earth and seven planets from the planet series
// (planet_file.h): mean elliptic elements as polynomials in T, corrected by periodic terms whose
// arguments are whole combinations of the eight mean longitudes of the series' head, solved with
// Kepler's equation and rotated from the J2000 ecliptic to the J2000 mean equator with the fixed
// obliquity 0.40909281. Geometric places (no light time, aberration or nutation).
//
// Given: the planet series, loaded once and passed in; T, Julian centuries of UT since J2000.0
// (TimeScales::centuries; no Delta T).
// Returned: elements, rectangular places (AU) and directions (radians, J2000 mean equator).
//
// Accuracy, measured over 1950-2050 every 0.7 days with this single-precision code
// (tests/astro/test_planet_accuracy.cpp): the Sun (from the Earth's record) within 1.01" in RA
// and 1.12" in Dec of ERFA's eraEpv00; Mercury to Neptune, geocentric, within 2.2" to 7.6" of
// VSOP87 (the README's table). Supported dates: 1900-2100 (supported_dates.h), the fit's span.
//
// Record index 0 is the Earth, 1..7 Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune.
#pragma once

#include <array>

#include "core/planet_series.h"

namespace skyrond {

// lambda_k = a_k + b_k T of the series' head, entries 1..8 (entry 0 unused), radians.
using MeanLongitudes = std::array<double, 9>;

MeanLongitudes MeanLongitudesAt(const PlanetSeries& series, double centuries);

// Elements of one record: semi-major axis (AU), eccentricity, inclination, longitudes of the
// ascending node and of perihelion, mean anomaly (radians, J2000 ecliptic).
struct OrbitElements {
  float a = 0;
  float e = 0;
  float i = 0;
  float node = 0;
  float perihelion = 0;
  float meanAnomaly = 0;
};

// The elements of record `index` for T with its periodic terms (coefficient unit 1e-07 for
// records 0..4, 1e-06 for 5..7; a term whose sl is not whole is multiplied by T) and, for Jupiter
// and Saturn, the great-inequality terms in q and p.
OrbitElements OrbitElementsAt(const PlanetSeries& series, int index, double centuries,
                              const MeanLongitudes& lambda);

// The elements of all eight records for T, the terms' sines and cosines taken from the powers of
// one sine and cosine of each mean longitude (the same numbers as a sine and cosine of each
// term's argument, to the float rounding of the elements).
std::array<OrbitElements, 8> AllOrbitElementsAt(const PlanetSeries& series, double centuries);

// Heliocentric equatorial rectangular position (AU), its radius, and the direction and
// distance as seen from the point `from` (heliocentric, AU; the Earth, or the Sun itself for
// the Earth's own record). The right ascension lies in -pi/2..3 pi/2 (not wrapped).
struct OrbitPoint {
  float x = 0, y = 0, z = 0;
  float r = 0;
  float ra = 0, dec = 0;
  float distance = 0;
};

struct HelioPoint {
  float x = 0, y = 0, z = 0;
};

// Kepler's equation (30 fixed-point steps) and the rotation to the equator.
OrbitPoint OrbitPositionFrom(const OrbitElements& elements, const HelioPoint& from);

// The radius and the direction from the Sun of a heliocentric point (x, y, z), as
// OrbitPositionFrom gives them.
OrbitPoint OrbitPointOf(float x, float y, float z);

// Mercury to Neptune as seen from the Earth, and the Earth itself.
struct PlanetPlace {
  float ra = 0, dec = 0;    // geocentric, J2000 mean equator, radians (ra not wrapped)
  float helioDistance = 0;  // AU
  float geoDistance = 0;    // AU
};

struct PlanetPlaces {
  OrbitPoint earth;                    // heliocentric, seen from the Sun
  std::array<PlanetPlace, 8> planets;  // entries 1..7, entry 0 the Earth's distances
};

PlanetPlaces PlanetsAt(const PlanetSeries& series, double centuries);

}  // namespace skyrond
