// The Moon's rise and set on local dates at a site: every instant at which the centre of the
// topocentric Moon crosses -0.817 degrees (refraction and semi-diameter) upwards or downwards from
// 0:00 to 24:00 of a date in the site's zone.
//
// Given: the local date (or the first of several), the site (its zone sets the dates).
// Returned: for each date its first rise and its first set as local clock hours of that date, 0
// up to 24 (UT + the zone, no Delta T); std::nullopt when the Moon does not rise or does not set
// on the date, as happens about once a month when its rise or set moves past midnight.
//
// Notes:
// 1. The Moon's geocentric place of date and its horizontal parallax come from the lunar series
//    (moon_place.h) at nodes 12 hours apart, from noon of the day before the first date to noon
//    of the day after the last, and between the nodes from the cubic through the four nearest:
//    within 56" in right ascension (times the cosine of the declination) and 22" in declination
//    of the series' own place at the instant, 1950-2050 (most of it the scatter of the series'
//    single-precision places). A crossing is the instant at which the topocentric Moon stands at
//    the hour angle of the altitude for its declination there, iterated until it moves by less
//    than a second, from the instant one lunar day (24.84 hours) after the crossing before; so
//    every crossing of the dates is found once, none is counted on two dates.
// 2. Accuracy against an independent horizon built from ERFA with a root search of the lunar
//    series' Moon at every instant (tests/astro/test_event_accuracy.cpp, every 37th day over
//    1950-2050 at the five stored sites and at 60 N, 60 S, 50 N, 45 S and the equator): every
//    date on which the referee has a crossing has its first here within 0.14 minutes (median
//    0.01), and no other date has one.
// 3. Where the Moon only grazes the altitude (beyond about 62 degrees of latitude, where it can
//    stay above or below it for a day), a rise and a set a few minutes apart may be missed.
// 4. Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "astro/site.h"

namespace skyrond {

struct MoonRiseSet {
  std::optional<float> rise, set;
};

MoonRiseSet MoonRiseSetOnLocalDate(const CalendarDate& date, const Site& site);

// The same for `count` dates from `first` on, in their order: one computation for them all.
std::vector<MoonRiseSet> MoonRiseSetOnLocalDates(const CalendarDate& first, int count,
                                                 const Site& site);

}  // namespace skyrond
