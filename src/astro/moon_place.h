// The Moon at an instant: its place from a short lunar series, its topocentric place at a site,
// its altitude and its phase (elongation, age, illuminated fraction).
//
// Given: the instant's time scales (time_scales.h: UT, no Delta T) and the site; for the phase
// also the Sun of the same instant (sun_place.h).
// Returned: MoonPlace, MoonPhase.
//
// Notes:
// 1. The series: mean arguments after Meeus and Chapront, the 19 largest terms in longitude, 12
//    in latitude and 5 in parallax. Ecliptic place (mean equinox of date) within 0.08 degrees in
//    longitude and 0.05 in latitude, parallax within 0.01 degrees, of ERFA's eraMoon98
//    (tests/astro/test_against_erfa.cpp); about 4' on the sky.
// 2. The topocentric place applies the parallax for the site's geodetic latitude and elevation on
//    the IAU 1976 ellipsoid, in the equator of date, and is then referred to J2000.0.
// 3. The elongation is the Moon's ecliptic longitude of date minus the solar longitude, 0..360
//    degrees (0 new Moon, 180 full), as the program has always shown it; the age is
//    elongation x 29.5 / 360 days. The illuminated fraction is (1 + cos i) / 2 of the phase angle
//    i, from the geocentric angle between the Moon and the Sun of date and their distances:
//    within 0.002 (0.0004 measured, 1950-2050) of the fraction from eraMoon98 and eraEpv00
//    (tests/astro/test_value_api.cpp).
// 4. Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include "astro/frames.h"
#include "astro/site.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"

namespace skyrond {

struct MoonPlace {
  float longitude = 0, latitude = 0;  // geocentric ecliptic, mean equinox of date, radians
  float parallax = 0;                 // horizontal parallax, radians
  Equatorial geocentricOfDate;        // radians, mean equator and equinox of date
  float ra = 0, dec = 0;              // topocentric, J2000, radians (ra not wrapped)
};

MoonPlace MoonPlaceAt(const TimeScales& t, const Site& site);

// The topocentric altitude of the Moon's centre, degrees (no refraction).
float MoonAltitudeOf(const MoonPlace& moon, const TimeScales& t, const Site& site);

struct MoonPhase {
  float elongation = 0;            // degrees 0..360
  float age = 0;                   // days
  double illuminatedFraction = 0;  // 0 (new) .. 1 (full)
};

MoonPhase MoonPhaseOf(const MoonPlace& moon, const Sun& sun, const TimeScales& t);

// The parts of the phase that need only the solar longitude (degrees).
float MoonElongationOf(const MoonPlace& moon, float solarLongitude);
float MoonAgeOf(float elongation);

}  // namespace skyrond
