// The transforms of frames.h for the clock's instant and the current site: the sidereal time,
// obliquity and precession of AstroTime (computed by ComputeAstroTime and ComputeSiderealTime)
// and the latitude and elevation of SiteConstants. Radians throughout, single precision; azimuth
// from the south point towards the west. Places are referred to J2000.0; the hour angle is
// counted from the mean equinox of date.
#pragma once

#include "astro/frames.h"
#include "core/program_state.h"

namespace skyrond {

// A J2000 place to the horizon at the clock's instant; az in 0..2 pi. Defined here, as the chart
// projects every star, line and label point through it.
inline Horizontal EquatorialToHorizontal(const ProgramState& s, float ra, float dec) {
  const SiteConstants& site = s.siteConstants;
  return EquatorialToHorizontal(s.astroTime.precessionToJ2000, s.astroTime.lst, site.sinLatitude,
                                site.cosLatitude, ra, dec);
}
// The inverse: the J2000 place of a point of the sky; ra in 0..2 pi.
Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az);
// With the mean obliquity of date (AstroTime::obliquity); lambda in 0..2 pi.
Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec);
// The inverse; ra in 0..2 pi.
Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta);
// From the mean equator and equinox of the instant of the last ComputeAstroTime to J2000.0 (ra in
// -pi/2..3 pi/2, not wrapped).
Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec);
// The topocentric place (of date) of a body with horizontal parallax `parallax` at the current
// site. Recomputes the sidereal time first, so it holds for the clock's current instant.
Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax);

}  // namespace skyrond
