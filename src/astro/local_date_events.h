// The events of a local date at a site: the Sun's crossings of the altitudes of sunset and
// sunrise and of the three twilights, the Sun's altitude at noon, and moonrise and moonset on the
// date before, the date and the date after.
//
// Given: the planet series (loaded once), the local date, the site (its zone sets the date).
// Returned: LocalDateEvents. Times are local clock hours of their own date, 0 up to 24
// (UT + the zone, no Delta T); std::nullopt where there is no such event.
//
// Notes:
// 1. The altitudes: -0.817 degrees (sunset and sunrise, and moonrise and moonset of the
//    topocentric Moon: refraction and semi-diameter), -6 (civil), -12 (nautical) and -18
//    (astronomical twilight).
// 2. The Sun: a first estimate from its place at 18:00 (evening) or 06:00 (morning), then the
//    time from its place at the minute of that estimate, taken from the parabola through its
//    places at 06:00, 12:00 and 18:00. Of the crossings one sidereal day apart the one on the
//    date is taken; of two, near midnight, the one nearer the pass's hour.
// 3. The Moon: the first rise and the first set that happen on each date (moon_rise_set.h), so a
//    rise or set is shown on the date it happens and on no other; a date on which the Moon does
//    not rise (or set), as about once a month when the time moves past midnight, has none.
// 4. Accuracy against an independent horizon built from ERFA (tests/astro/test_event_accuracy.cpp,
//    1950-2050, the five stored sites and 60 N, 60 S, 50 N, 45 S, the equator; the README's
//    table): Sun times median 0.01 minutes, largest 0.04 at the stored sites and 2.2 at 60 S; the
//    Moon's median 0.01 minutes, largest 0.09 at the stored sites and 0.14 at 60 degrees, with no
//    event missed or added. The noon altitude within 0.005 degrees.
// 5. Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include <array>
#include <optional>

#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/site.h"
#include "core/planet_series.h"

namespace skyrond {

// Index 0 sunset or sunrise, 1 civil, 2 nautical, 3 astronomical twilight.
inline constexpr std::array<float, 4> kEventAltitudes = {-0.817f, -6, -12, -18};

struct SunEventsOfDate {
  std::array<std::optional<float>, 4> evening;  // ends: the Sun sets through each altitude
  std::array<std::optional<float>, 4> morning;  // starts: the Sun rises through each altitude
  float noonAltitude = 0;                       // degrees, at 12:00 clock time
};

struct MoonEventsOfDate {
  // Index 0 the date before, 1 the date, 2 the date after, each on its own date (note 3).
  std::array<std::optional<float>, 3> set, rise;
  std::optional<float> setShown, riseShown;  // the times shown for the date: set[1] and rise[1]
};

struct LocalDateEvents {
  SunEventsOfDate sun;
  MoonEventsOfDate moon;
};

LocalDateEvents EventsOfLocalDate(const PlanetSeries& series, const CalendarDate& date,
                                  const Site& site);
SunEventsOfDate SunEventsOfLocalDate(const PlanetSeries& series, const CalendarDate& date,
                                     const Site& site);
MoonEventsOfDate MoonEventsOfLocalDate(const CalendarDate& date, const Site& site);

// The local clock hours on a date at which a place fixed at (ra, dec) of date crosses
// `altitudeDeg`, west of the meridian (setting) or east of it (rising): gmst0Hours of the date's
// 0h UT, and `nearHours`, the clock hours the place was computed for, which decide between two
// crossings of the date near midnight. nullopt when the place stays above or below the altitude
// all day.
std::optional<float> CrossingOfFixedPlace(float gmst0Hours, float nearHours, const Site& site,
                                          const Equatorial& ofDate, float altitudeDeg, bool rising);

}  // namespace skyrond
