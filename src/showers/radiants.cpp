#include "showers/radiants.h"

#include <cmath>

#include "astro/angles.h"
#include "showers/activity.h"

namespace skyrond {
namespace {

constexpr float kDaysPerPosition = 5;
constexpr float kJanuary = 1;

struct DriftPosition {
  float ra = 0;  // degrees
  float dec = 0;
};

// Days in a year of the Gregorian calendar.
float DaysInYear(float year) {
  const int y = static_cast<int>(year);
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return leap ? 366 : 365;
}

// The drift table's first day. The table of "COM", and that of any shower whose period runs over
// the year end, starts in December; in January the days since then are counted from that date
// in the year before, which lies one year length (of the clock's year, as February lies in
// between) earlier.
float DriftReference(const ShowerRecord& shower, const SkyClock& clock) {
  float t0 = shower.driftRefMjd;
  const bool decemberTable = shower.code == "COM" || PeriodRunsOverYearEnd(shower);
  if (decemberTable && clock.month == kJanuary) t0 -= DaysInYear(clock.year);
  return t0;
}

// Position k is the last one on or before the day (d = 5 (k - 1) .. 5 k); the segment from it to
// position k + 1 holds the day, and only outside the table is a first or last segment extended.
DriftPosition Interpolate(const ShowerRecord& shower, float d) {
  const int count = shower.driftCount;
  int k = static_cast<int>(std::floor(d / kDaysPerPosition)) + 1;
  if (k + 1 > count) k = count - 1;
  if (k < 1) k = 1;
  const float f = (d + kDaysPerPosition) / kDaysPerPosition - static_cast<float>(k);
  const float ra0 = shower.driftRa[k], ra1 = shower.driftRa[k + 1];
  const float dec0 = shower.driftDec[k], dec1 = shower.driftDec[k + 1];
  return {f * (ra1 - ra0) + ra0, f * (dec1 - dec0) + dec0};
}

DriftPosition PositionAt(const ShowerRecord& shower, const ProgramState& s) {
  if (shower.driftCount == 1) {
    return {static_cast<float>(shower.driftRa[1]), static_cast<float>(shower.driftDec[1])};
  }
  return Interpolate(shower, s.astroTime.mjd - DriftReference(shower, s.clock));
}

}  // namespace

void ComputeRadiants(ProgramState& s) {
  RadiantTable& table = s.radiants;
  const int count = static_cast<int>(s.activeShowers.activeCount);
  for (int e = 1; e <= count; ++e) {
    const ShowerRecord& shower = s.catalogue.slots[s.activeShowers.entries[e]];
    table.known[e] = shower.driftCount >= 1;
    if (!table.known[e]) {
      table.ra[e] = 0;
      table.dec[e] = 0;
      continue;
    }
    const DriftPosition p = PositionAt(shower, s);
    table.ra[e] = DegToRad(p.ra);
    table.dec[e] = DegToRad(p.dec);
  }
}

}  // namespace skyrond
