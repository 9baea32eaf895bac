/*
 * Runs the selection of intervals, bins what it keeps and dates each bin. The tallies of the
 * readers and of the selection are carried over unchanged into one result.
 */
#include "showers/meteor_profile.h"

#include <optional>

#include "astro/searches.h"

namespace skyrond {
namespace {

// Twice this is 366 days, slightly more than a year, so the search window spans a full circle of
// solar longitude.
constexpr double kHalfYearDays = 183;

// The instant nearest `near` at which the Sun has solar longitude `longitudeDeg`.
Instant SunAtLongitudeNear(const PlanetSeries& series, double longitudeDeg, const Instant& near) {
  const Instant from = HoursAfter(near, -24 * kHalfYearDays);
  const std::optional<Instant> found =
      SearchSunLongitude(series, static_cast<float>(longitudeDeg), from, 2 * kHalfYearDays);
  // A failed search falls back to the bin's first middle, so every bin still carries a date.
  return found ? *found : near;
}

}  // namespace

MeteorProfile ReduceMeteorProfile(const PlanetSeries& series, const ProfileShower& shower,
                                  const ProfileRules& rules, const ProfileBinning& binning,
                                  const VmdbSessions& sessions, const VmdbRates& rates) {
  MeteorProfile profile;
  profile.rowsRead = rates.read;
  profile.skipped = rates.skipped;
  profile.sessionsRead = sessions.read;
  profile.sessionsSkipped = sessions.skipped;
  const ProfileIntervals intervals = SelectProfileIntervals(series, shower, rules, rates.rows);
  profile.otherShowers = intervals.otherShowers;
  profile.used = static_cast<int>(intervals.used.size());
  profile.dropped = intervals.dropped;
  for (const ProfileBin& bin : BinProfile(intervals.used, binning)) {
    // The first interval's middle anchors the search because a longitude alone does not tell the
    // year.
    profile.bins.push_back({bin, SunAtLongitudeNear(series, bin.longitudeDeg, bin.firstMiddle)});
  }
  return profile;
}

}  // namespace skyrond
