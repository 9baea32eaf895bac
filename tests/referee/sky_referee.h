// A referee for the layers above the astronomy, built from ERFA alone: the altitude of a place
// fixed on the J2000 mean equator (a radiant) at an instant and a site, and the instant at which
// the Sun reaches a solar longitude on the J2000 ecliptic (a shower's maximum). Times are Julian
// days of UT, which serves as TT as in the program (Delta T, about a minute, would move the Sun
// by 2.5").
#pragma once

namespace skyrond::testing {

// Degrees: the place turned to the equinox of date by eraPmat76, its hour angle from eraGmst82
// and the east longitude, no refraction; the azimuth from the north through the east.
struct RefereeHorizon {
  double altitudeDeg, azimuthDeg;
};
RefereeHorizon PlaceOnTheHorizon(double raDeg, double decDeg, double jdUT, double latitudeDeg,
                                 double longitudeDeg);
double PlaceAltitudeDeg(double raDeg, double decDeg, double jdUT, double latitudeDeg,
                        double longitudeDeg);

// Degrees 0..360: eraEpv00's geocentric Sun on the J2000 mean equator (the IAU 2000 frame bias)
// and ecliptic (the IAU 2006 obliquity at J2000).
double SolarLongitudeDeg(double jdUT);

// The instant nearest jdNear (within half a year) at which SolarLongitudeDeg reaches targetDeg,
// to 0.1 s.
double SolarLongitudeRoot(double targetDeg, double jdNear);

}  // namespace skyrond::testing
