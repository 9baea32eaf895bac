// Transforms between the equatorial, horizontal and ecliptic systems, precession between the
// equinox of date and J2000.0, and the topocentric place of a near body, for an instant's time
// scales (time_scales.h) and a site (site.h).
//
// Radians throughout, single precision. Azimuth is measured from the south point towards the
// west (0 south, pi/2 west, pi north, 3 pi/2 east); the hour angle H = lst - ra is positive west.
// Places are referred to J2000.0 (the mean equator and equinox); only the hour angle is counted
// from the mean equinox of date, whose sidereal time lst is, so the horizontal transforms turn a
// place between the two equinoxes with the instant's precession. The ecliptic transforms use the
// mean obliquity they are given (of date, in the program). No nutation, aberration or refraction.
//
// Accuracy against ERFA (eraPmat76, eraGmst82; tests/astro/test_against_erfa.cpp): altitudes
// within 2e-5 rad (4"), azimuths within 5e-5 rad times cos alt, round trips within 5e-5 rad, in
// 1950, 2026 and 2050. Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include "astro/site.h"
#include "astro/time_scales.h"
#include "core/sky_direction.h"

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

// A J2000 place to the horizon; az in 0..2 pi.
Horizontal EquatorialToHorizontal(const TimeScales& t, const Site& site, float ra, float dec);
Horizontal EquatorialToHorizontal(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude, float ra, float dec);
// The inverse: the J2000 place of a point of the sky; ra in 0..2 pi.
Equatorial HorizontalToEquatorial(const TimeScales& t, const Site& site, float alt, float az);
Equatorial HorizontalToEquatorial(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude, float alt, float az);
// The rotation from J2000 direction cosines (core/sky_direction.h) to the horizon frame: x towards
// the south point, y towards the west point, z towards the zenith; the precession to the equinox
// of date (the transpose of toJ2000), the hour angle of the sidereal time lst, then the latitude.
// Made once for an instant and a site, it turns every fixed place by products of its rows, in
// double precision; the angles of the turned vector, not its length, hold the place (the float
// precession matrix is orthonormal within 1e-7). Its altitude and azimuth agree with
// EquatorialToHorizontal's within 3e-6 rad and 3e-5 rad times cos alt (that routine's single-
// precision arcsine and arccosine; tests/astro/test_transforms.cpp).
HorizonRotation HorizonRotationAt(const PrecessionMatrix& toJ2000, float lst, float sinLatitude,
                                  float cosLatitude);
// The place's components (south, west, zenith) in the horizon frame of the rotation.
std::array<double, 3> Turn(const HorizonRotation& rotation, const SkyDirection& place);
// With the obliquity `obliquity` (radians); lambda in 0..2 pi.
Ecliptic EquatorialToEcliptic(float obliquity, float ra, float dec);
// The inverse; ra in 0..2 pi.
Equatorial EclipticToEquatorial(float obliquity, float lambda, float beta);
// From the mean equator and equinox of date to J2000.0; the result's ra lies in -pi/2..3 pi/2
// (not wrapped).
Equatorial PrecessToJ2000(const PrecessionMatrix& toJ2000, float ra, float dec);
// The inverse (the transpose of the rotation): the place of date of a J2000 place, as direction
// cosines in double precision, or as angles (ra in -pi/2..3 pi/2).
DirectionCosines DirectionOfDate(const PrecessionMatrix& toJ2000, float ra, float dec);
Equatorial PrecessToDate(const PrecessionMatrix& toJ2000, float ra, float dec);
// Geocentric to topocentric place of a body with horizontal parallax `parallax` (radians), for
// the site's geodetic latitude and elevation on the IAU 1976 ellipsoid (flattening 1/298.257).
// The place is referred to the equinox of date, as its hour angle lst - ra needs; ra not
// wrapped.
Equatorial Topocentric(float lst, const Site& site, float ra, float dec, float parallax);

}  // namespace skyrond
