// A shower of the catalogue at any instant of any year: whether it is active on a local date,
// its radiant, drifted along its table, at an instant, and the instant of its maximum.
//
// Given: the shower's record (catalogue.h: its dates are days of the year, in no year), a local
// date, or an instant (astro/instant.h: UT) with the site's zone; for the maximum also the
// planet series and the listed maximum.
// Returned: a yes or no; the radiant (radians, J2000 mean equator, single precision), or nullopt
// for a shower without drift positions; the instant of the maximum (UT).
//
// Notes:
// 1. Activity is decided from the local date alone: a shower is active on every date from its
//    first to its last day of activity. A main-list shower whose last day comes before its first
//    in the year runs over the year end: it is active from its first day to the end of the year
//    and from the start of the year to its last day. Daytime streams never get that reading.
// 2. Position j of a drift table stands for 21:00 local time (the evening of observation, in the
//    site's zone) of the day driftDate + j (j = 1..driftCount), 5 days apart. Between two
//    positions the radiant moves linearly; before the first and after the last it is held at
//    that end position, so every declination stays within -90..90 degrees. The table is laid
//    over the year in which it lies nearest the instant, so a table that starts in December
//    goes on into January and February. Right ascensions are not reduced to 0..360 degrees (a
//    table that runs across 0 h goes on past 360).
// 3. The maximum is the instant at which the Sun reaches the listed solar longitude (degrees on
//    the J2000 ecliptic, as the IMO lists it): the root of astro/searches.h's SearchSunLongitude
//    nearest the listed day (within half a year), within half a minute of the referee's,
//    eraEpv00's Sun (tests/showers/test_shower_maximum.cpp). The program shows it to the nearest
//    minute of the local clock (LocalClockTimeOf), so the same minute from any clock time.
// 4. The year of the maximum: the date's own, for a shower whose last day of activity comes after
//    its first in the year. For one whose activity runs over the year end, the period that holds
//    the date (from its first day to the year end, or from the year's start to its last day), or
//    when none does the period that begins next: the maximum falls in the year that period
//    begins when the listed day lies on or after the first day of activity, else in the year
//    after.
// 5. Any year of the calendar; the program's supported dates are 1900-2100.
#pragma once

#include <optional>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/instant.h"
#include "core/planet_series.h"
#include "core/shower_record.h"

namespace skyrond {

// True when the last day of activity comes before the first in the year.
bool PeriodRunsOverYearEnd(const ShowerRecord& shower);

// Note 1; `mainList` false for a daytime stream.
bool IsActiveOnDate(const ShowerRecord& shower, const CalendarDate& localDate, bool mainList);

// Note 2.
std::optional<Equatorial> RadiantAt(const ShowerRecord& shower, const Instant& t, float timeZone);

// A listed maximum: a day of the year (in no year) and the solar longitude, degrees.
struct ListedShowerMaximum {
  MonthDay day;
  float solarLongitude = 0;
};

// Note 4: the year in which the maximum is sought from the local date `from`.
int ShowerMaximumYear(const ShowerRecord& shower, const MonthDay& maximum,
                      const CalendarDate& from);

// Notes 3 and 4; nullopt when the search finds no root.
std::optional<Instant> ShowerMaximumFrom(const PlanetSeries& series, const ShowerRecord& shower,
                                         const ListedShowerMaximum& listed,
                                         const CalendarDate& from, float timeZone);

}  // namespace skyrond
