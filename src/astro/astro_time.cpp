#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

// First Julian day of the Gregorian calendar as the Meeus method meets it (15 October 1582).
constexpr double kGregorianStart = 2299163;
constexpr double kJ2000 = 2451545;
constexpr double kDaysPerCentury = 36525;

// Julian day at 0h UT of a calendar date (Meeus, Astronomical Algorithms, chapter 7); the day
// and month need not be in range.
double JulianDay0(float day, float month, float year) {
  const double y = month <= 2 ? year - 1 : year;
  const double m = month <= 2 ? month + 12 : month;
  const double a = std::floor(y / 100);
  const double b = 2 - a + std::floor(a / 4);
  double jd0 = std::floor((1 + m) * 30.6001) + std::floor(y * 365.25) + day + 1720994.5;
  if (jd0 >= kGregorianStart) jd0 += b;
  return jd0;
}

// The calendar date of a Julian day (Meeus, chapter 7), written into the clock.
void CalendarDate(double jd0, SkyClock& c) {
  const double z = std::floor(jd0 + 0.5);
  const double f = (jd0 + 0.5) - z;
  double a = z;
  if (z >= kGregorianStart) {
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    a = z + 1 + alpha - std::floor(alpha / 4);
  }
  const double b = a + 1524;
  const double cc = std::floor((b - 122.1) / 365.25);
  const double e = std::floor(365.25 * cc);
  const double g = std::floor((b - e) / 30.6001);
  c.day = static_cast<float>(b - e - std::floor(g * 30.6001) + f);
  c.month = static_cast<float>(g <= 13 ? g - 1 : g - 13);
  c.year = static_cast<float>(c.month >= 3 ? cc - 4716 : cc - 4715);
}

}  // namespace

void ComputeAstroTime(ProgramState& s) {
  SkyClock& c = s.clock;
  AstroTime& a = s.astroTime;
  a.clockHours = c.minute / 60 + c.hour;
  a.jd0 = JulianDay0(c.day, c.month, c.year);
  const double n = std::floor(a.jd0 + 0.5);
  a.weekday = static_cast<float>(n - 7 * std::floor(n / 7) + 1);
  // Universal time may lie outside 0..24 h; it is never reduced on its own.
  const double universalHours = static_cast<double>(a.clockHours) - s.siteConstants.timeZone;
  a.daysJ2000 = (a.jd0 - kJ2000) + universalHours / 24;
  a.jdUT = a.jd0 + universalHours / 24;
  a.mjd = static_cast<float>(a.jdUT - 2400000.5);
  a.centuries = a.daysJ2000 / kDaysPerCentury;
  a.centuries0 = (a.jd0 - kJ2000) / kDaysPerCentury;
  const double t = a.centuries;
  const double arcsec = 84381.448 - 46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t;
  a.obliquity = DegToRad(static_cast<float>(arcsec / 3600));
  a.precessionToJ2000 = PrecessionToJ2000Matrix(s);
  CalendarDate(a.jd0, c);
}

void ComputeSiderealTime(ProgramState& s) {
  AstroTime& a = s.astroTime;
  const double t0 = a.centuries0;
  double g =
      (24110.54841 + 8640184.812866 * t0 + 0.093104 * t0 * t0 - 0.0000062 * t0 * t0 * t0) / 3600;
  g = g - 24 * std::floor(g / 24);
  if (g < 0) g += 24;
  a.gmst0Hours = static_cast<float>(g);
  const SiteConstants& c = s.siteConstants;
  float h = (a.clockHours - c.timeZone) * 1.0027379f + a.gmst0Hours + c.longitudeHours;
  if (h >= 24) h -= 24;
  if (h < 0) h += 24;
  a.lst = HoursToRad(h);
}

}  // namespace skyrond
