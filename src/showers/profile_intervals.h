// The observing intervals of one shower that enter its ZHR profile: each rate of the shower at
// the middle of its interval, with the solar longitude, the radiant's altitude at the site and the
// correction to zenithal, standard conditions; the intervals observed too poorly are dropped.
//
// Given: the planet series (loaded once); the shower (its catalogue record with the drift table,
// the solar longitude of its maximum, the population index r); the rules; the readable rates
// (vmdb_rates.h).
// Returned: ProfileIntervals.
//
// Notes:
// 1. Each interval is taken at its middle instant (universal time): the solar longitude (J2000
//    ecliptic, astro/sun_place.h), the radiant drifted to that instant (shower_at_instant.h, the
//    drift table's 21:00 taken as local mean time, longitude / 15 hours from UT) and its geometric
//    altitude h at the session's site (astro/frames.h, no refraction).
// 2. The correction C = F x r ^ (6.5 - Lm) / sin h turns the meteors counted into those of a
//    clear sky with the radiant in the zenith and stars of magnitude 6.5; Teff / C is then the
//    interval's weight, the hours of such standard observing it stands for.
// 3. A rate of the shower is dropped under the first rule it fails, in this order: the radiant
//    below minAltitudeDeg (kRadiantAltitude), Lm below minLm (kLm), F above maxF (kF), C above
//    maxC (kC). Rates of other showers (sporadic meteors too) are only counted.
// 4. Solar longitudes are taken within 180 degrees of the maximum's, so that a shower active
//    across 0 degrees has one continuous run (359.9 and 0.1 become 359.9 and 360.1 around a
//    maximum at 0; around 180 they stay).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/instant.h"
#include "core/program_state.h"
#include "showers/vmdb_rates.h"

namespace skyrond {

struct ProfileShower {
  ShowerRecord record;
  float maximumDeg = 0;  // solar longitude of the maximum, J2000, degrees
  float r = 2.5f;        // population index
};

struct ProfileRules {
  float minAltitudeDeg = 20;
  float minLm = 5.5f;
  float maxF = 1.5f;
  float maxC = 5;
};

enum class ProfileDrop { kRadiantAltitude, kLm, kF, kC };
constexpr int kProfileDropCount = 4;

// "radiant_altitude", "lm", "f", "c": the names the outputs give the rules, in their order.
const std::array<std::string_view, kProfileDropCount>& ProfileDropNames();

struct ProfileInterval {
  double longitudeDeg = 0;  // solar longitude at the middle, continuous around the maximum
  double weight = 0;        // Teff / C, hours
  int meteors = 0;
  float teffHours = 0;
  int observer = 0;  // as numbered by the rates reader
  Instant middle;
};

struct ProfileIntervals {
  std::vector<ProfileInterval> used;  // in the rates' order
  int otherShowers = 0;
  std::array<int, kProfileDropCount> dropped{};  // by ProfileDrop
};

// The rates of the shower are those whose Shower is the record's code. A record without drift
// positions has no radiant: every rate of it is dropped under kRadiantAltitude.
ProfileIntervals SelectProfileIntervals(const PlanetSeries& series, const ProfileShower& shower,
                                        const ProfileRules& rules,
                                        const std::vector<VmdbRate>& rates);

// A solar longitude (degrees) taken within 180 degrees of `maximumDeg`.
double ContinuousLongitude(double longitudeDeg, double maximumDeg);

// A solar longitude (degrees) in 0..360, as the outputs print it.
double LongitudeInCircle(double longitudeDeg);

}  // namespace skyrond
