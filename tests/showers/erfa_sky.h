// An independent sky for the checks of the year plan, from ERFA alone: the solar longitude on the
// J2000 ecliptic, the altitudes of the Sun, the Moon and a fixed place (a radiant) at a site, and
// the Moon's illuminated fraction, with a root search for the instants they reach a value.
//
// The Sun is eraEpv00's (geometric), the Moon eraMoon98's, both geocentric in the GCRS; the
// ecliptic of J2000 is eraEcm06's at J2000.0; the horizon is the terrestrial frame of eraC2t06a
// (IAU 2006/2000A, the Earth rotation angle, no polar motion) with the observer on the WGS84
// ellipsoid, altitudes geometric (no refraction) as the program's are, the Moon's topocentric.
// Universal time serves as TT and UT1 alike, as in the program: Delta T, about 69 s in 2026,
// would move the Moon by 35" and the Sun by 3", a few seconds of time at most.
#pragma once

#include <functional>

namespace skyrond::testing {

struct ErfaSite {
  double longitudeDeg, latitudeDeg, elevationM;
};

// Degrees 0..360.
double ErfaSolarLongitude(double jd);
// Degrees, of the centre.
double ErfaSunAltitude(double jd, const ErfaSite& site);
double ErfaMoonAltitude(double jd, const ErfaSite& site);
// A place of the J2000 mean equator (radians).
double ErfaPlaceAltitude(double jd, double ra, double dec, const ErfaSite& site);
// The Moon's illuminated fraction 0..1: (1 + cos i) / 2 of the phase angle i at the Moon between
// the Sun and the Earth.
double ErfaMoonIlluminatedFraction(double jd);
// The Moon's geocentric elongation from the Sun, degrees 0..180.
double ErfaMoonElongation(double jd);

// The instant within a..b (Julian days) at which f (a function of the Julian day that is below
// `value` at one end and above it at the other) equals `value`, to 0.01 s.
double ErfaRoot(const std::function<double(double)>& f, double value, double a, double b);

}  // namespace skyrond::testing
