// Transforms between the equatorial, horizontal and ecliptic systems, precession to J2000.0 and
// the topocentric place of the Moon. Radians throughout, single precision. Azimuth is measured
// from the south point towards the west (0 south, pi/2 west, pi north, 3 pi/2 east); the hour
// angle H = lst - ra is positive west.
//
// Where: transforms.cpp holds the four frame changes, precession.cpp the precession to J2000.0,
// topocentric.cpp the topocentric place.
#pragma once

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

// With the local sidereal time (AstroTime::lst) and the site latitude; az in 0..2 pi.
Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec);
// The inverse; ra in 0..2 pi.
Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az);
// With the mean obliquity of date (AstroTime::obliquity); lambda in 0..2 pi.
Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec);
// The inverse; ra in 0..2 pi.
Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta);
// From the mean equator and equinox of the clock's instant (T = AstroTime::centuries) to
// J2000.0: the IAU 1976 precession angles zeta, z, theta (Lieske et al. 1977) in the rigorous
// rotation of Meeus (chapter 21). The result's ra lies in -pi/2..3 pi/2 (not wrapped).
Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec);
// Geocentric to topocentric place of a body with horizontal parallax `parallax` (radians), for
// the site's geodetic latitude and elevation on the IAU 1976 ellipsoid (flattening 1/298.257).
// Recomputes the sidereal time first, so it holds for the clock's current instant; ra not
// wrapped.
Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax);

}  // namespace skyrond
