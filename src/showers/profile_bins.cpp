/*
 * Sorts intervals by solar longitude, cuts the sorted run into consecutive bins and sums each one
 * up. FixedBins and GrownBins differ just in where they cut; both leave the figures to BinOf and
 * then set the edges.
 */
#include "showers/profile_bins.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace skyrond {
namespace {

using Intervals = std::vector<ProfileInterval>;

// The figures of the intervals [first, last) of one bin.
ProfileBin BinOf(Intervals::const_iterator first, Intervals::const_iterator last) {
  // The range must hold at least one interval, since first is read at once, and the weights must
  // not sum to zero, since they divide below.
  ProfileBin bin;
  bin.firstMiddle = first->middle;
  double weights = 0, weightedLongitude = 0;
  std::vector<int> observers;
  for (auto i = first; i != last; ++i) {
    ++bin.intervals;
    bin.meteors += i->meteors;
    bin.teffHours += i->teffHours;
    weights += i->weight;
    weightedLongitude += i->weight * i->longitudeDeg;
    observers.push_back(i->observer);
  }
  // std::unique removes only neighbouring duplicates, hence the sort before counting distinct
  // observers.
  std::sort(observers.begin(), observers.end());
  bin.observers =
      static_cast<int>(std::unique(observers.begin(), observers.end()) - observers.begin());
  bin.longitudeDeg = weightedLongitude / weights;
  // With weights summing to 3, 9 meteors give a ZHR of 3 and an error of 1; no meteors give an
  // upper figure of 1/3.
  if (bin.meteors > 0) {
    bin.zhr = bin.meteors / weights;
    bin.error = std::sqrt(static_cast<double>(bin.meteors)) / weights;
  } else {
    bin.upperZhr = 1 / weights;
  }
  return bin;
}

std::vector<ProfileBin> FixedBins(const Intervals& sorted, double width) {
  std::vector<ProfileBin> bins;
  for (auto first = sorted.begin(); first != sorted.end();) {
    // Width 0.25 puts 140.3 in k = 561, the bin from 140.25 to 140.5. Using floor keeps this right
    // for longitudes below 0 too.
    const double k = std::floor(first->longitudeDeg / width);
    auto last = first;
    while (last != sorted.end() && std::floor(last->longitudeDeg / width) == k) ++last;
    ProfileBin bin = BinOf(first, last);
    bin.fromDeg = k * width;
    bin.toDeg = (k + 1) * width;
    bins.push_back(bin);
    first = last;
  }
  return bins;
}

std::vector<ProfileBin> GrownBins(const Intervals& sorted, const ProfileBinning& binning) {
  std::vector<ProfileBin> bins;
  for (auto first = sorted.begin(); first != sorted.end();) {
    auto last = first;
    int meteors = 0;
    // The count is tested before an interval is added: with minMeteors 10, counts of 4, 5 and 3
    // close the bin at 12. For a maxWidthDeg of 0 or more the first interval always enters, so the
    // outer loop advances.
    while (last != sorted.end() && meteors < binning.minMeteors &&
           last->longitudeDeg - first->longitudeDeg <= binning.maxWidthDeg) {
      meteors += last->meteors;
      ++last;
    }
    ProfileBin bin = BinOf(first, last);
    bin.fromDeg = first->longitudeDeg;
    bin.toDeg = (last - 1)->longitudeDeg;
    bin.partial = meteors < binning.minMeteors;
    bins.push_back(bin);
    first = last;
  }
  return bins;
}

}  // namespace

std::vector<ProfileBin> BinProfile(std::vector<ProfileInterval> intervals,
                                   const ProfileBinning& binning) {
  // Both binning functions rely on this order; stability keeps equal longitudes in input order,
  // which settles whose middle becomes firstMiddle.
  std::stable_sort(intervals.begin(), intervals.end(),
                   [](const ProfileInterval& a, const ProfileInterval& b) {
                     return a.longitudeDeg < b.longitudeDeg;
                   });
  return binning.minMeteors > 0 ? GrownBins(intervals, binning)
                                : FixedBins(intervals, binning.widthDeg);
}

}  // namespace skyrond
