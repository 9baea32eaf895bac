// Transforms between the equatorial, horizontal and ecliptic systems, precession to J2000.0 and
// the topocentric place of the Moon. Radians throughout. Azimuth is measured from the south point
// towards the west (0 south, pi/2 west, pi north); hour angle H = lst - ra, positive west.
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

// With the local sidereal time and the site latitude.
Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec);
Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az);
// With the mean obliquity of date.
Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec);
Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta);
// From the mean equinox of the clock's instant to J2000.0 (IAU 1976 angles, Lieske 1979, in
// Meeus's rigorous form). The result's ra lies in -pi/2..3 pi/2.
Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec);
// Geocentric to topocentric place for a horizontal parallax p; recomputes the sidereal time.
Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax);

}  // namespace skyrond
