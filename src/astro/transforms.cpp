/*
 * Each function takes the sidereal time, obliquity, precession or site values it needs out of the
 * program state and passes them to the overload of the same name that has them as parameters.
 */
#include "astro/transforms.h"

#include "astro/clock.h"

namespace skyrond {

Equatorial HorizontalToEquatorial(const ProgramState& s, float alt, float az) {
  const SiteConstants& site = s.siteConstants;
  return HorizontalToEquatorial(s.astroTime.precessionToJ2000, s.astroTime.lst, site.sinLatitude,
                                site.cosLatitude, alt, az);
}

Ecliptic EquatorialToEcliptic(const ProgramState& s, float ra, float dec) {
  return EquatorialToEcliptic(s.astroTime.obliquity, ra, dec);
}

Equatorial EclipticToEquatorial(const ProgramState& s, float lambda, float beta) {
  return EclipticToEquatorial(s.astroTime.obliquity, lambda, beta);
}

Equatorial PrecessToJ2000(const ProgramState& s, float ra, float dec) {
  return PrecessToJ2000(s.astroTime.precessionToJ2000, ra, dec);
}

Equatorial Topocentric(ProgramState& s, float ra, float dec, float parallax) {
  // Refreshes the sidereal time that the next line reads. HorizontalToEquatorial takes a const
  // state and uses whatever sidereal time was stored last.
  ComputeSiderealTime(s);
  return Topocentric(s.astroTime.lst, SiteOf(s), ra, dec, parallax);
}

}  // namespace skyrond
