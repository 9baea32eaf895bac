/*
 * Splits Julian days into 0h UT plus hours, joins them again, and applies the zone for local clock
 * times.
 */
#include "astro/instant.h"

#include <cmath>

namespace skyrond {

double JulianDayOf(const Instant& t) {
  return t.jd0 + t.utHours / 24;
}

Instant InstantAt(double jdUT) {
  // Julian days turn over at noon, so the half-day shift cuts at midnight: 2451545.25 gives
  // 2451544.5 and 18 hours.
  const double jd0 = std::floor(jdUT - 0.5) + 0.5;
  return {jd0, (jdUT - jd0) * 24};
}

Instant LocalInstant(const CalendarDate& date, float clockHours, float timeZone) {
  // The difference of two floats is exact in double precision.
  return {JulianDay0(date), static_cast<double>(clockHours) - timeZone};
}

Instant HoursAfter(const Instant& t, double hours) {
  return {t.jd0, t.utHours + hours};
}

LocalClockTime LocalClockTimeOf(const Instant& t, float timeZone) {
  const double localJd = JulianDayOf(t) + static_cast<double>(timeZone) / 24;
  const double minutes = std::nearbyint((localJd - 0.5 - std::floor(localJd - 0.5)) * 1440);
  double jd0 = std::floor(localJd - 0.5) + 0.5;
  int dayMinutes = static_cast<int>(minutes);
  // 23:59:40 rounds to 1440 minutes; without this carry the hour would be 24.
  if (dayMinutes >= 1440) {
    dayMinutes -= 1440;
    jd0 += 1;
  }
  return {CalendarDateOf(jd0), dayMinutes / 60, dayMinutes % 60};
}

}  // namespace skyrond
