// The ZHR profile from the intervals of a shower (profile_intervals.h): the intervals gathered
// into bins of solar longitude, and each bin's zenithal hourly rate.
//
// Given: the intervals (any order) and the binning.
// Returned: the bins that hold intervals, in the order of their longitude.
//
// Notes:
// 1. An interval belongs to the bin of the solar longitude at its middle. Fixed bins are widthDeg
//    wide with their edges at whole multiples of widthDeg. Grown bins (minMeteors above 0) take
//    the intervals in the order of their longitude until they hold minMeteors meteors; a bin
//    whose next interval lies more than maxWidthDeg beyond its first is closed short of that, and
//    so is the last one: such bins are `partial`. A grown bin runs from its first interval's
//    longitude to its last's.
// 2. With the weights w = Teff / C: ZHR = sum(N) / sum(w), its error sqrt(sum(N)) / sum(w) (the
//    Poisson error of the count). A bin without meteors has no ZHR; 1 / sum(w) is then the rate
//    that one meteor would have given, an upper figure.
// 3. The bin's longitude is the mean of its intervals' longitudes weighted by w.
#pragma once

#include <optional>
#include <vector>

#include "astro/instant.h"
#include "showers/profile_intervals.h"

namespace skyrond {

struct ProfileBinning {
  double widthDeg = 0.25;  // fixed bins
  int minMeteors = 0;      // 0: fixed bins; above 0: bins grown to hold this many meteors
  double maxWidthDeg = 2;  // the widest a grown bin may be
};

struct ProfileBin {
  double longitudeDeg = 0;  // continuous around the maximum, as the intervals' (note 3)
  double fromDeg = 0, toDeg = 0;
  std::optional<double> zhr, error, upperZhr;
  int intervals = 0;
  int observers = 0;  // distinct
  int meteors = 0;
  double teffHours = 0;
  bool partial = false;
  Instant firstMiddle;  // the middle of the bin's first interval in longitude order
};

std::vector<ProfileBin> BinProfile(std::vector<ProfileInterval> intervals,
                                   const ProfileBinning& binning);

}  // namespace skyrond
