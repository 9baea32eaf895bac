#include "astro/clock.h"

#include <cmath>
#include <ctime>

#include "astro/angles.h"

namespace skyrond {
namespace {

float Sign(float v) {
  return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// First Julian day of the Gregorian calendar as the Meeus method meets it (15 October 1582).
constexpr double kGregorianStart = 2299163;

}  // namespace

void InitClock(ProgramState& s) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  s.clock.day = static_cast<float>(local.tm_mday);
  s.clock.month = static_cast<float>(local.tm_mon + 1);
  s.clock.year = static_cast<float>(local.tm_year + 1900);
  s.clock.hour = 21;
  s.clock.minute = 0;
}

void FillNameTables(ProgramState& s) {
  s.weekdayNames = {"", "Mon", "Thues", "Wednes", "Thurs", "Fri", "Satur", "Sun"};
  s.monthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

void DeriveSiteConstants(ProgramState& s) {
  SiteConstants& c = s.siteConstants;
  c.longitudeHours = UnpackSexagesimal(s.site.longitude) / 15;
  float latitude = DegToRad(UnpackSexagesimal(s.site.latitude));
  c.sinLatitude = std::sin(latitude);
  c.cosLatitude = std::cos(latitude);
  c.timeZone = s.site.timeZone;
  c.elevation = s.site.elevation;
}

void NormaliseClockTime(ProgramState& s) {
  SkyClock& c = s.clock;
  // The 0.00005 h guard keeps a whole minute from being read back as the minute before.
  float t = c.minute / 60 + c.hour + 0.00005f;
  float carry = std::floor(t / 24);
  c.day = c.day + carry;
  float r = t - carry * 24;
  float p = PackSexagesimal(r);
  c.hour = std::floor(p);
  c.minute = std::floor((p - c.hour) * 100);
}

void ComputeAstroTime(ProgramState& s) {
  SkyClock& c = s.clock;
  AstroTime& a = s.astroTime;
  const double day = c.day;
  a.clockHours = c.minute / 60 + c.hour;
  double y = c.month <= 2 ? c.year - 1 : c.year;
  double m = c.month <= 2 ? c.month + 12 : c.month;
  double centuryA = std::floor(y / 100);
  double gregorianB = 2 - centuryA + std::floor(centuryA / 4);
  double jd0 = std::floor((1 + m) * 30.6001) + std::floor(y * 365.25) + day + 1720994.5;
  if (jd0 >= kGregorianStart) jd0 += gregorianB;
  a.jd0 = jd0;

  double n = std::floor(jd0 + 0.5);
  a.weekday = static_cast<float>(n - 7 * std::floor(n / 7) + 1);
  const double universalHours = a.clockHours - s.siteConstants.timeZone;
  a.daysJ2000 = (jd0 - 2451545) + universalHours / 24;
  a.jdUT = jd0 + universalHours / 24;
  a.mjd = static_cast<float>(a.jdUT - 2400000.5);
  a.centuries = a.daysJ2000 / 36525;
  a.centuries0 = (jd0 - 2451545) / 36525;

  const double T = a.centuries;
  double arcsec = 84381.448 - 46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T;
  a.obliquity = DegToRad(static_cast<float>(arcsec / 3600));

  // Back to a calendar date: this is what brings a month of 0 or 13, or a day outside its
  // month, into range.
  double Z = std::floor(jd0 + 0.5);
  double F = (jd0 + 0.5) - Z;
  double A = Z;
  if (Z >= kGregorianStart) {
    double alpha = std::floor((Z - 1867216.25) / 36524.25);
    A = Z + 1 + alpha - std::floor(alpha / 4);
  }
  double B = A + 1524;
  double C = std::floor((B - 122.1) / 365.25);
  double E = std::floor(365.25 * C);
  double G = std::floor((B - E) / 30.6001);
  c.day = static_cast<float>(B - E - std::floor(G * 30.6001) + F);
  c.month = static_cast<float>(G <= 13 ? G - 1 : G - 13);
  c.year = static_cast<float>(c.month >= 3 ? C - 4716 : C - 4715);
}

void ComputeSiderealTime(ProgramState& s) {
  AstroTime& a = s.astroTime;
  const double T0 = a.centuries0;
  double g =
      (24110.54841 + 8640184.812866 * T0 + 0.093104 * T0 * T0 - 0.0000062 * T0 * T0 * T0) / 3600;
  g = g - 24 * std::floor(g / 24);
  if (g < 0) g += 24;
  a.gmst0Hours = static_cast<float>(g);
  float h = (a.clockHours - s.siteConstants.timeZone) * 1.0027379f + a.gmst0Hours +
            s.siteConstants.longitudeHours;
  if (h >= 24) h -= 24;
  if (h < 0) h += 24;
  a.lst = kPi * h / 12;
}

float PackSexagesimal(float v) {
  float sign = Sign(v);
  v = std::fabs(v);
  float d = std::floor(v);
  float f = 3600 * (v - d);
  float m = std::floor(f / 60);
  float sec = f - 60 * m;
  return ((d * 10000 + m * 100 + sec) * sign) / 10000;
}

float UnpackSexagesimal(float v) {
  float sign = Sign(v);
  float x = 0.000001f + std::fabs(v);
  float d = std::floor(x);
  float m = std::floor(100 * x) - 100 * d;
  float sec = (10000 * x - 10000 * d) - 100 * m;
  float q = 10 * (60 * m + sec) / 6;
  return (q / 6000 + d) * sign;
}

void MonthFromName(ProgramState& s, std::string_view text) {
  for (int i = 1; i <= 12; ++i) {
    if (text == s.monthNames[i]) {
      s.clock.month = static_cast<float>(i);
      return;
    }
  }
}

void SaveClock(ProgramState& s) {
  s.savedClock = s.clock;
}

void RestoreClock(ProgramState& s) {
  s.clock = s.savedClock;
}

}  // namespace skyrond
