// A year of meteor showers at one site: for every shower of the main list, the instant of its
// maximum, the night that holds it, the part of that night that is dark with the radiant high
// enough (useful), the part of that without the Moon (moonless), the best time to watch and the
// hourly rate to expect then. A plan is a value: it reads no file and keeps no state.
//
// Given: the planet series (loaded once), the site, the showers (MainListShowers) and the
// settings. Returned: ShowerPlan per shower, in the order of their maxima; times as Julian days
// (UT), the local clock of the site's zone being UT + timeZone.
//
// Notes:
// 1. Maximum: the instant the Sun reaches the listed solar longitude of maximum (J2000) in the
//    year (from 0:00 of 1 January to 0:00 of the next, local time); a shower whose activity runs
//    over the year end gets the maximum that falls in the year. A longitude the Sun does not
//    reach in the year (a band of a quarter of a degree near 280 in a common year) gets the
//    nearest instant outside it; one it reaches twice (three quarters of a degree near 280 in a
//    leap year), the first.
// 2. Night: observing_night.h, NightAround the maximum.
// 3. Useful: the dark time (observing_night.h) with the radiant, its drifted place at each
//    instant (shower_at_instant.h), at or above minAltitudeDeg; it may come in pieces (a radiant
//    that dips below the limit and rises again). Moonless: the useful time with the Moon's
//    upper limb below the horizon (its topocentric centre below -0.817 degrees, the altitude of
//    moonrise and moonset). Every edge is a root of the altitude found to the second (astro/
//    searches.h, sampled every 20 minutes).
// 4. Best: of the instants on the multiples of 10 minutes of the local clock within the useful
//    time, the one with the highest hourly rate (hourly_rate.h), or, for a shower without a ZHR or
//    an r, the one with the highest radiant; the earliest of equals. With it the Moon's
//    illuminated fraction and topocentric altitude (astro/sky.h).
// 5. A shower without useful time gets a note: no dark time (a bright night), no radiant
//    position, a radiant that never reaches the limit (its culmination, 90 - |latitude -
//    declination of date|, lies below it), or one that reaches it only in daylight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/site.h"
#include "core/program_state.h"
#include "showers/observing_night.h"
#include "showers/time_spans.h"

namespace skyrond {

// One shower of the main list as the plan takes it.
struct PlanShower {
  ShowerRecord record;              // name, code, activity period, drift table
  float maximumSolarLongitude = 0;  // degrees, J2000
  bool referenceDate = false;       // the maximum is listed in parentheses (a reference date)
  std::string zhrText;              // as listed, blanks around it left out ("100", "var", "")
  std::string rText;
};

// The showers of slots 1..mainCount with the columns of their catalogue lines, `lines` as
// ReadCatalogueView returns them (line i holds slot i).
std::vector<PlanShower> MainListShowers(const ShowerCatalogue& catalogue,
                                        const std::vector<std::string>& lines);

struct YearPlanSettings {
  int year = 2026;
  float limitingMagnitude = 6.5f;
  float minAltitudeDeg = 20;
};

struct BestTime {
  double at = 0;  // Julian day (UT)
  float radiantAltitudeDeg = 0;
  std::optional<float> hourlyRate;
  double moonIlluminatedFraction = 0;  // 0..1
  float moonAltitudeDeg = 0;
};

enum class PlanNote {
  kNone,
  kNoDarkTime,
  kNoRadiant,
  kRadiantNeverHigh,
  kRadiantOnlyInDaylight,
};

struct ShowerPlan {
  PlanShower shower;
  double maximum = 0;  // Julian day (UT)
  std::optional<float> zhr, r;
  ObservingNight night;
  TimeSpans useful, moonless;
  std::optional<BestTime> best;  // none without a sample in the useful time
  PlanNote note = PlanNote::kNone;
};

std::vector<ShowerPlan> PlanYear(const PlanetSeries& series, const Site& site,
                                 const std::vector<PlanShower>& showers,
                                 const YearPlanSettings& settings);

}  // namespace skyrond
