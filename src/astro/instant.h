// An instant of universal time, and its local clock time at a site's zone.
//
// Time is UT throughout, as the program's clock gives it: no Delta T (TT - UT, about a minute in
// these years) is applied anywhere, so every series takes UT for its time argument; a minute
// moves the Sun by 2.5" and the Moon by 30". Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include "astro/calendar.h"

namespace skyrond {

// UT as the Julian day of a date's 0h UT (ends in .5) plus hours, which may lie outside 0..24:
// an instant of the local clock carries the 0h UT of its local date and the clock's hours minus
// the zone, so that the sidereal time and the series see exactly the numbers the clock gives.
struct Instant {
  double jd0 = 2451544.5;
  double utHours = 0;
};

// Julian day (UT) of the instant.
double JulianDayOf(const Instant& t);

// The instant of a Julian day (UT): 0h UT of its UT date and the hours since.
Instant InstantAt(double jdUT);

// The instant at which a clock in zone `timeZone` (hours, local minus UT, east positive) shows
// `clockHours` (decimal hours, minute / 60 + hour, any value) on the local date `date`.
Instant LocalInstant(const CalendarDate& date, float clockHours, float timeZone);

// The same instant `hours` later.
Instant HoursAfter(const Instant& t, double hours);

// A local date and clock time to the minute.
struct LocalClockTime {
  CalendarDate date;
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
};

// The local date and time of the instant in zone `timeZone`, rounded to the nearest minute (a
// time that rounds to 24:00 is 00:00 of the next date).
LocalClockTime LocalClockTimeOf(const Instant& t, float timeZone);

}  // namespace skyrond
