// Transforms between the equatorial, horizontal and ecliptic systems, precession between the
// equinox of date and J2000.0 and the topocentric place of the Moon. Radians throughout, single
// precision. Azimuth is measured from the south point towards the west (0 south, pi/2 west, pi
// north, 3 pi/2 east); the hour angle H = lst - ra is positive west.
//
// Places are kept referred to J2000.0 everywhere; only the hour angle is counted from the mean
// equinox of date, whose sidereal time lst is. The horizontal transforms therefore turn a place
// between the two equinoxes with the precession matrix of the instant (AstroTime, computed once
// by ComputeAstroTime).
//
// Where: transforms.cpp holds the four frame changes, precession.cpp the precession between the
// equinoxes, topocentric.cpp the topocentric place.
#pragma once

#include <array>

#include "core/program_state.h"

namespace skyrond {

struct Horizontal {
  float alt = 0;
  float az = 0;
};

struct Equatorial {
  float ra = 0;
  float dec = 0;
};

struct Ecliptic {
  float lambda = 0;
  float beta = 0;
};

struct DirectionCosines {
  double x = 0, y = 0, z = 0;
};

using PrecessionMatrix = std::array<std::array<float, 3>, 3>;

// A J2000 place (ra, dec) turned to the mean equinox of date, then with the local sidereal time
// (AstroTime::lst) and the site latitude to the horizon; az in 0..2 pi.
Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec);
// The inverse: the J2000 place of a point of the sky; ra in 0..2 pi.
Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az);
// With the mean obliquity of date (AstroTime::obliquity); lambda in 0..2 pi.
Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec);
// The inverse; ra in 0..2 pi.
Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta);
// The rotation from the mean equator and equinox of T = AstroTime::centuries to J2000.0: the
// IAU 1976 precession angles zeta, z, theta (Lieske et al. 1977) in the rigorous rotation of
// Meeus (chapter 21). ComputeAstroTime stores it in AstroTime::precessionToJ2000.
PrecessionMatrix PrecessionToJ2000Matrix(const ProgramState& s);
// From the mean equator and equinox of the instant of the last ComputeAstroTime to J2000.0. The
// result's ra lies in -pi/2..3 pi/2 (not wrapped).
Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec);
// The inverse, from J2000.0 to the equinox of date (the transpose of the rotation): the place of
// date as direction cosines (x towards the equinox, z towards the pole), or as angles with ra in
// -pi/2..3 pi/2.
DirectionCosines DirectionOfDate(const ProgramState& s, float ra, float dec);
Equatorial PrecessToDate(const ProgramState& s, float ra, float dec);
// Geocentric to topocentric place of a body with horizontal parallax `parallax` (radians), for
// the site's geodetic latitude and elevation on the IAU 1976 ellipsoid (flattening 1/298.257).
// The place is referred to the equinox of date, as its hour angle lst - ra needs. Recomputes
// the sidereal time first, so it holds for the clock's current instant; ra not wrapped.
Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax);

}  // namespace skyrond
