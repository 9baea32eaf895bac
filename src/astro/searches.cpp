#include "astro/searches.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/moon_place.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"

namespace skyrond {
namespace {

constexpr double kSecondInDays = 1.0 / 86400;
constexpr double kSunDegreesPerDay = 360 / 365.2422;
constexpr double kMoonFromSunDegreesPerDay = 360 / 29.530589;
constexpr int kMaxRefinements = 50;

// Degrees into -180..180.
double Wrapped(double degrees) {
  return degrees - 360 * std::floor((degrees + 180) / 360);
}

TimeScales ScalesAtJd(double jd) {
  return TimeScalesAt(InstantAt(jd), Site{});
}

// The solar longitude of sun_place.h with the ecliptic longitude taken by an arctangent in double
// precision: the single-precision arcsine of EquatorialToEcliptic, which the screen keeps, loses
// up to 20" near 90 and 270 degrees, where 20" are 8 minutes of the Sun's motion.
double SolarLongitudeAtJd(const PlanetSeries& series, double jd) {
  const TimeScales t = ScalesAtJd(jd);
  const OrbitPoint earth = SunPlaceAt(series, t.centuries).earth;
  const double ra = earth.ra, dec = earth.dec, e = t.obliquity;
  const double lambda =
      std::atan2(std::sin(ra) * std::cos(dec) * std::cos(e) + std::sin(dec) * std::sin(e),
                 std::cos(ra) * std::cos(dec));
  const double degrees = lambda * 180 / kPiDouble + 180;
  return degrees - 360 * std::floor(degrees / 360);
}

// The Moon's ecliptic longitude minus the Sun's, both of date, degrees 0..360.
double MoonFromSunAtJd(const PlanetSeries& series, double jd) {
  const TimeScales t = ScalesAtJd(jd);
  const SunPlace sun = SunPlaceAt(series, t.centuries);
  const Equatorial sunOfDate = PrecessToDate(t.precessionToJ2000, sun.ra, sun.dec);
  const double sunLongitude = EquatorialToEcliptic(t.obliquity, sunOfDate.ra, sunOfDate.dec).lambda;
  const double moonLongitude = MoonPlaceAt(t, Site{}).longitude;
  const double d = RadToDeg(static_cast<float>(moonLongitude - sunLongitude));
  return d - 360 * std::floor(d / 360);
}

// A root of f (degrees, rising at about `rate` degrees a day) near jd, by Newton steps with the
// mean rate.
double RefineRising(const std::function<double(double)>& f, double jd, double rate) {
  for (int n = 0; n < kMaxRefinements; ++n) {
    const double step = Wrapped(f(jd)) / rate;
    jd -= step;
    if (std::fabs(step) < kSecondInDays) break;
  }
  return jd;
}

// A root of g (a difference that changes sign between a and b, ga and gb its values there),
// by regula falsi with the Illinois step, to a second.
double RefineBracket(const std::function<double(double)>& g, double a, double b, double ga,
                     double gb) {
  int side = 0;
  for (int n = 0; n < kMaxRefinements && b - a > kSecondInDays; ++n) {
    const double c = (a * gb - b * ga) / (gb - ga);
    const double gc = g(c);
    if ((gc < 0) == (ga < 0)) {
      a = c;
      ga = gc;
      if (side == -1) gb /= 2;
      side = -1;
    } else {
      b = c;
      gb = gc;
      if (side == 1) ga /= 2;
      side = 1;
    }
  }
  return (a * gb - b * ga) / (gb - ga);
}

}  // namespace

std::optional<Instant> SearchSunLongitude(const PlanetSeries& series, float longitudeDeg,
                                          const Instant& from, double withinDays) {
  const double start = JulianDayOf(from);
  auto toGo = [&](double jd) { return SolarLongitudeAtJd(series, jd) - longitudeDeg; };
  // Degrees still to go, 0..360, then Newton steps with the Sun's mean rate.
  double ahead = -toGo(start);
  ahead -= 360 * std::floor(ahead / 360);
  const double root = RefineRising(toGo, start + ahead / kSunDegreesPerDay, kSunDegreesPerDay);
  if (root < start - kSecondInDays || root > start + withinDays) return std::nullopt;
  return InstantAt(root);
}

std::vector<LunarPhaseEvent> SearchLunarPhases(const PlanetSeries& series, const Instant& from,
                                               const Instant& to) {
  std::vector<LunarPhaseEvent> events;
  const double start = JulianDayOf(from), end = JulianDayOf(to);
  // The elongation grows by 10 to 15 degrees a day: from each phase's first estimate, Newton
  // steps, then on to the next phase a quarter of a month on.
  double jd = start;
  double elongation = MoonFromSunAtJd(series, jd);
  while (jd <= end) {
    const double target = elongation < 180 ? 180 : 360;
    const LunarPhase phase = target == 180 ? LunarPhase::kFull : LunarPhase::kNew;
    auto offset = [&](double t) { return MoonFromSunAtJd(series, t) - target; };
    const double root = RefineRising(offset, jd + (target - elongation) / kMoonFromSunDegreesPerDay,
                                     kMoonFromSunDegreesPerDay);
    if (root > end) break;
    if (root >= start) events.push_back({phase, InstantAt(root)});
    jd = root + 1;
    elongation = MoonFromSunAtJd(series, jd);
  }
  return events;
}

std::vector<AltitudeCrossing> SearchAltitudeCrossings(
    const std::function<float(const Instant&)>& altitude, const Instant& from, const Instant& to,
    float altitudeDeg, double stepHours) {
  std::vector<AltitudeCrossing> crossings;
  auto g = [&](double jd) { return static_cast<double>(altitude(InstantAt(jd))) - altitudeDeg; };
  const double start = JulianDayOf(from), end = JulianDayOf(to), step = stepHours / 24;
  double a = start, ga = g(a);
  while (a < end) {
    const double b = std::fmin(a + step, end), gb = g(b);
    if ((ga < 0) != (gb < 0)) {
      crossings.push_back({InstantAt(RefineBracket(g, a, b, ga, gb)), ga < 0});
    }
    a = b;
    ga = gb;
  }
  return crossings;
}

float SunAltitudeAt(const PlanetSeries& series, const Instant& t, const Site& site) {
  const TimeScales time = TimeScalesAt(t, site);
  const SunPlace sun = SunPlaceAt(series, time.centuries);
  return RadToDeg(EquatorialToHorizontal(time, site, sun.ra, sun.dec).alt);
}

float MoonAltitudeAt(const Instant& t, const Site& site) {
  const TimeScales time = TimeScalesAt(t, site);
  return MoonAltitudeOf(MoonPlaceAt(time, site), time, site);
}

float PlaceAltitudeAt(float ra, float dec, const Instant& t, const Site& site) {
  return RadToDeg(EquatorialToHorizontal(TimeScalesAt(t, site), site, ra, dec).alt);
}

}  // namespace skyrond
