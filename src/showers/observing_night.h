// The night of a local date at a site, as an observer plans it: from sunset to the next sunrise,
// and its dark time.
//
// Given: the planet series, the local date of the night's evening (or an instant), the site (its
// zone sets the local dates). Returned: ObservingNight, times as Julian days (UT).
//
// Notes:
// 1. The night is looked for between 12:00 of the evening's date and 12:00 of the next (local
//    clock time): sunset is the first instant the Sun's centre goes below -0.817 degrees
//    (refraction and semi-diameter), sunrise the last it comes back above. Where the Sun does
//    not set, or does not rise, that day (midnight sun, polar night), the night is the whole
//    span from noon to noon.
// 2. Dark is the Sun at or below -18 degrees (sky kAstronomical); where it never gets there that
//    night, at or below -12 degrees (kNautical); where it never gets below -12, there is no dark
//    time (kBright). A polar night whose Sun stays below -18 is dark all night.
// 3. Every edge is a root of the Sun's altitude (astro/searches.h), sampled every half hour and
//    refined to the second; a Sun that just grazes an altitude for less than that may be missed.
//    The Sun's place is that of the series at noon, midnight and the next noon, and on the
//    parabola through them in between (within 0.1"), its altitude that of the value API.
#pragma once

#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/site.h"
#include "core/program_state.h"
#include "showers/time_spans.h"

namespace skyrond {

enum class NightSky { kAstronomical, kNautical, kBright };

struct ObservingNight {
  CalendarDate evening;            // the local date of the night's evening
  double sunset = 0, sunrise = 0;  // Julian days (UT); noon and noon by note 1
  NightSky sky = NightSky::kBright;
  TimeSpans dark;  // within sunset..sunrise; none for kBright
};

ObservingNight NightOfEvening(const PlanetSeries& series, const CalendarDate& evening,
                              const Site& site);

// The night that holds the instant (between its sunset and sunrise); for an instant in daylight,
// of the nights before and after it the one whose dark time lies nearer (without dark time, the
// night itself counts).
ObservingNight NightAround(const PlanetSeries& series, const Instant& t, const Site& site);

}  // namespace skyrond
