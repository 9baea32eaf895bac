/*
 * Converts dates to Julian days and back, so that steps across months and years become plain
 * addition, as in DateAfter.
 */
#include "astro/calendar.h"

#include <cmath>

namespace skyrond {
namespace {

// First Julian day of the Gregorian calendar as the Meeus method meets it (15 October 1582).
constexpr double kGregorianStart = 2299163;

}  // namespace

double JulianDay0(double year, double month, double day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the year's end.
  const double y = month <= 2 ? year - 1 : year;
  const double m = month <= 2 ? month + 12 : month;
  const double a = std::floor(y / 100);
  const double b = 2 - a + std::floor(a / 4);
  double jd0 = std::floor((1 + m) * 30.6001) + std::floor(y * 365.25) + day + 1720994.5;
  // Tested before the Gregorian correction is added.
  if (jd0 >= kGregorianStart) jd0 += b;
  return jd0;
}

double JulianDay0(const CalendarDate& date) {
  return JulianDay0(date.year, date.month, date.day);
}

CalendarDate CalendarDateOf(double jd0) {
  const double z = std::floor(jd0 + 0.5);
  double a = z;
  if (z >= kGregorianStart) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double e = std::floor(365.25 * c);
  const double g = std::floor((b - e) / 30.6001);
  CalendarDate date;
  // For jd0 2451544.5, b - e is 429 and g is 14: day 429 - 428 = 1, month 1, year 6715 - 4715 =
  // 2000.
  date.day = static_cast<int>(b - e - std::floor(g * 30.6001));
  date.month = static_cast<int>(g <= 13 ? g - 1 : g - 13);
  date.year = static_cast<int>(date.month >= 3 ? c - 4716 : c - 4715);
  return date;
}

int WeekdayOf(double jd0) {
  const double n = std::floor(jd0 + 0.5);
  // 1 January 2000 has n = 2451545, remainder 5 by 7, so 6, a Saturday.
  return static_cast<int>(n - 7 * std::floor(n / 7) + 1);
}

CalendarDate DateAfter(const CalendarDate& date, int days) {
  return CalendarDateOf(JulianDay0(date) + days);
}

}  // namespace skyrond
