// The time quantities of an instant at a site: Julian day and MJD, days and Julian centuries
// since J2000.0, the mean obliquity and the precession of date, and the sidereal time.
//
// Given: an instant (instant.h: UT, no Delta T) and a site (site.h).
// Returned: TimeScales. The Julian-day quantities are double precision, the angles single.
//
// Notes:
// 1. Mean obliquity of date: IAU 1976 (Lieske et al. 1977), within 1e-7 rad (0.02") of ERFA's
//    eraObl80 over the supported dates.
// 2. Precession from the mean equator and equinox of date to J2000.0: the IAU 1976 angles zeta,
//    z, theta (Lieske et al. 1977) in the rigorous rotation of Meeus (chapter 21), single
//    precision: places within 0.2" of eraPmat76's.
// 3. Sidereal time: Greenwich mean sidereal time at 0h UT by IAU 1982 (Aoki et al. 1982), plus
//    the UT hours times 1.0027379 and the longitude, in single precision hours: within 0.025 s
//    of eraGmst82 plus the longitude (tests/astro/test_value_api.cpp).
// 4. Supported dates: those of supported_dates.h.
#pragma once

#include <array>

#include "astro/instant.h"
#include "astro/site.h"

namespace skyrond {

// Rows of the rotation; its transpose is the inverse.
using PrecessionMatrix = std::array<std::array<float, 3>, 3>;

struct TimeScales {
  double jdUT = 0;        // Julian day, UT
  double daysJ2000 = 0;   // days since J2000.0 (JD 2451545.0)
  double centuries = 0;   // T = daysJ2000 / 36525, the time argument of every series
  double centuries0 = 0;  // T0 of 0h UT of the instant's jd0, the sidereal time's argument
  float mjd = 0;          // jdUT - 2400000.5
  float obliquity = 0;    // mean obliquity of date, radians
  PrecessionMatrix precessionToJ2000{};
  float gmst0Hours = 0;  // Greenwich mean sidereal time at 0h UT of jd0, hours 0..24
  float lst = 0;         // local sidereal time of the instant, radians 0..2 pi
};

TimeScales TimeScalesAt(const Instant& t, const Site& site);

// The pieces of TimeScalesAt, for callers that keep their own time quantities.
// Mean obliquity of date for T (Julian centuries since J2000.0), radians.
float MeanObliquity(double centuries);
// The rotation from the mean equator and equinox of T to J2000.0.
PrecessionMatrix PrecessionToJ2000(double centuries);
// Greenwich mean sidereal time at 0h UT for T0 (Julian centuries of that 0h), hours 0..24.
float Gmst0Hours(double centuries0);
// Local sidereal time, radians 0..2 pi, from gmst0Hours, the UT hours since that 0h (any value:
// the sidereal time absorbs hours beyond the date) and the longitude in hours.
float LocalSiderealTime(float gmst0Hours, float utHours, float longitudeHours);

}  // namespace skyrond
