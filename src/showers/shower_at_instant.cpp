#include "showers/shower_at_instant.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/searches.h"

namespace skyrond {
namespace {

constexpr float kDaysPerPosition = 5;
constexpr float kPositionHours = 21;  // local clock time each tabulated position stands for
constexpr double kMjdZero = 2400000.5;
constexpr double kHalfYearDays = 365.2422 / 2;

int DayOfYearOrder(int month, int day) {
  return 100 * month + day;
}

int Order(const MonthDay& d) {
  return DayOfYearOrder(d.month, d.day);
}

float MjdOf(double jdUT) {
  return static_cast<float>(jdUT - kMjdZero);
}

// The MJD of 21:00 local time on the day after the drift date, in `year`.
float TableStart(const ShowerRecord& shower, int year, float timeZone) {
  const double jd0 = JulianDay0(year, shower.driftDate.month, shower.driftDate.day + 1);
  return MjdOf(jd0 + (static_cast<double>(kPositionHours) - timeZone) / 24);
}

// Days from the start of the table to `mjd`, for the table laid over the year (of the three
// around the instant's) in which it lies nearest.
float DaysIntoTable(const ShowerRecord& shower, float mjd, int year, float timeZone) {
  const float span = kDaysPerPosition * static_cast<float>(shower.driftCount - 1);
  float best = 0, bestDistance = 0;
  for (int y : {year, year - 1, year + 1}) {
    const float d = mjd - TableStart(shower, y, timeZone);
    const float distance = d < 0 ? -d : (d > span ? d - span : 0);
    if (y == year || distance < bestDistance) {
      best = d;
      bestDistance = distance;
    }
  }
  return best;
}

// Degrees. Position k is the last one on or before the day (d = 5 (k - 1) .. 5 k); the segment
// from it to position k + 1 holds the day; outside the table the end position holds.
Equatorial Interpolate(const ShowerRecord& shower, float d) {
  const int count = shower.driftCount;
  if (d <= 0)
    return {static_cast<float>(shower.driftRa[1]), static_cast<float>(shower.driftDec[1])};
  if (d >= kDaysPerPosition * static_cast<float>(count - 1)) {
    return {static_cast<float>(shower.driftRa[count]), static_cast<float>(shower.driftDec[count])};
  }
  int k = static_cast<int>(std::floor(d / kDaysPerPosition)) + 1;
  if (k + 1 > count) k = count - 1;
  const float f = (d + kDaysPerPosition) / kDaysPerPosition - static_cast<float>(k);
  const float ra0 = shower.driftRa[k], ra1 = shower.driftRa[k + 1];
  const float dec0 = shower.driftDec[k], dec1 = shower.driftDec[k + 1];
  return {f * (ra1 - ra0) + ra0, f * (dec1 - dec0) + dec0};
}

}  // namespace

bool PeriodRunsOverYearEnd(const ShowerRecord& shower) {
  return Order(shower.end) < Order(shower.begin);
}

bool IsActiveOnDate(const ShowerRecord& shower, const CalendarDate& date, bool mainList) {
  if (shower.begin.month == 0) return false;
  const int day = DayOfYearOrder(date.month, date.day);
  if (mainList && PeriodRunsOverYearEnd(shower)) {
    return day >= Order(shower.begin) || day <= Order(shower.end);
  }
  return Order(shower.begin) <= day && day <= Order(shower.end);
}

std::optional<Equatorial> RadiantAt(const ShowerRecord& shower, const Instant& t, float timeZone) {
  if (shower.driftCount < 1) return std::nullopt;
  Equatorial degrees{static_cast<float>(shower.driftRa[1]), static_cast<float>(shower.driftDec[1])};
  if (shower.driftCount > 1) {
    const int year = LocalClockTimeOf(t, timeZone).date.year;
    degrees = Interpolate(shower, DaysIntoTable(shower, MjdOf(JulianDayOf(t)), year, timeZone));
  }
  return Equatorial{DegToRad(degrees.ra), DegToRad(degrees.dec)};
}

int ShowerMaximumYear(const ShowerRecord& shower, const MonthDay& maximum,
                      const CalendarDate& from) {
  if (!PeriodRunsOverYearEnd(shower)) return from.year;
  const int day = DayOfYearOrder(from.month, from.day);
  // The period that holds the date, or the next one, begins this year unless the date lies in
  // the part of the period after the year end.
  const int periodStart = day <= Order(shower.end) ? from.year - 1 : from.year;
  return Order(maximum) >= Order(shower.begin) ? periodStart : periodStart + 1;
}

std::optional<Instant> ShowerMaximumFrom(const PlanetSeries& series, const ShowerRecord& shower,
                                         const ListedShowerMaximum& listed,
                                         const CalendarDate& from, float timeZone) {
  const int year = ShowerMaximumYear(shower, listed.day, from);
  const Instant listedDay = LocalInstant({year, listed.day.month, listed.day.day}, 0, timeZone);
  return SearchSunLongitude(series, listed.solarLongitude,
                            HoursAfter(listedDay, -24 * kHalfYearDays), 2 * kHalfYearDays);
}

}  // namespace skyrond
