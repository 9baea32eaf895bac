// A shower's ZHR profile from the Visual Meteor Database's rates and sessions, with the account
// of every row: read = sum(skipped) + other showers + used + sum(dropped).
//
// Given: the planet series (loaded once), the shower, the rules and the binning, the sessions
// and rates as read (vmdb_sessions.h, vmdb_rates.h).
// Returned: MeteorProfile; no I/O, no state.
//
// Each bin gets the instant at which the Sun has its longitude, in the year of its data: the one
// nearest the middle of the bin's first interval (within half a year of it), so that a bin of
// intervals from the last hours of December is not dated a year early.
#pragma once

#include <array>
#include <vector>

#include "astro/instant.h"
#include "core/program_state.h"
#include "showers/profile_bins.h"
#include "showers/profile_intervals.h"
#include "showers/vmdb_rates.h"
#include "showers/vmdb_sessions.h"

namespace skyrond {

struct DatedProfileBin {
  ProfileBin bin;
  Instant sunAtLongitude;  // UT
};

struct MeteorProfile {
  int rowsRead = 0;
  std::array<int, kRateSkipCount> skipped{};  // by RateSkip
  int otherShowers = 0;
  int used = 0;
  std::array<int, kProfileDropCount> dropped{};  // by ProfileDrop
  int sessionsRead = 0;
  int sessionsSkipped = 0;
  std::vector<DatedProfileBin> bins;  // in longitude order
};

MeteorProfile ReduceMeteorProfile(const PlanetSeries& series, const ProfileShower& shower,
                                  const ProfileRules& rules, const ProfileBinning& binning,
                                  const VmdbSessions& sessions, const VmdbRates& rates);

}  // namespace skyrond
