#include "astro/local_date_events.h"

#include <array>
#include <cmath>

#include "astro/angles.h"
#include "astro/instant.h"
#include "astro/moon_rise_set.h"
#include "astro/orbits.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"

namespace skyrond {
namespace {

constexpr float kSiderealRate = 1.0027379f;         // sidereal hours per solar hour
constexpr float kSiderealDay = 24 / kSiderealRate;  // solar hours, 23 h 56 min 4 s

// The clock hours of an estimate, to the minute.
float EstimateHours(float estimate) {
  const float hour = std::floor(estimate);
  const float minute = std::nearbyint((estimate - hour) * 60);
  return minute / 60 + hour;
}

// The time scales of clock hours `clockHours` on the local date of jd0.
TimeScales ScalesAt(double jd0, float clockHours, const Site& site) {
  return TimeScalesAt({jd0, static_cast<double>(clockHours) - site.timeZone}, site);
}

// A J2000 place's crossing at the time scales of clock hours `clockHours`.
std::optional<float> Crossing(const TimeScales& t, float clockHours, const Site& site, float ra,
                              float dec, float altitudeDeg, bool rising) {
  return CrossingOfFixedPlace(t.gmst0Hours, clockHours, site,
                              PrecessToDate(t.precessionToJ2000, ra, dec), altitudeDeg, rising);
}

// The Sun's place at 06:00, 12:00 and 18:00 of the date, and at other hours of the date from the
// parabola through the three. The series' single-precision places scatter by a float step or two
// (1e-7 radians) from one evaluation to the next; the parabola keeps within 0.18" of them from
// 06:00 to 18:00 and within 0.5" towards midnight, where it carries the nodes' scatter out. Over
// 1900-2100 at ten sites the event times move by under 0.1 s (3.4 s at most, at 60 degrees where
// the Sun grazes an altitude), and their errors against the referee stay as they were.
class SunOfTheDay {
 public:
  SunOfTheDay(const PlanetSeries& series, double jd0, const Site& site) {
    for (int n = 0; n < 3; ++n) {
      scales_[n] = ScalesAt(jd0, kNodeHours[n], site);
      places_[n] = SunPlaceAt(series, scales_[n].centuries);
    }
  }

  // Node n: 0 at 06:00, 1 at 12:00, 2 at 18:00.
  const TimeScales& ScalesOfNode(int n) const { return scales_[n]; }
  const SunPlace& PlaceOfNode(int n) const { return places_[n]; }

  // The Sun's geocentric J2000 place at clock hours h: the Earth's heliocentric position
  // interpolated, its direction as the series gives it.
  Equatorial At(float h) const {
    const double w0 = (h - 12.0) * (h - 18.0) / 72, w1 = -(h - 6.0) * (h - 18.0) / 36,
                 w2 = (h - 6.0) * (h - 12.0) / 72;
    auto mix = [&](float OrbitPoint::*axis) {
      return static_cast<float>(w0 * (places_[0].earth.*axis) + w1 * (places_[1].earth.*axis) +
                                w2 * (places_[2].earth.*axis));
    };
    const OrbitPoint earth =
        OrbitPointOf(mix(&OrbitPoint::x), mix(&OrbitPoint::y), mix(&OrbitPoint::z));
    return {kPi + earth.ra, -earth.dec};
  }

 private:
  static constexpr float kNodeHours[3] = {6, 12, 18};
  std::array<TimeScales, 3> scales_;
  std::array<SunPlace, 3> places_;
};

// The Sun's evening events (rising false, first estimates from its place at 18:00) or morning
// events (06:00), each then from the Sun's place at the minute of its estimate. An event that
// the first pass does not find has none.
void SunEvents(const SunOfTheDay& sun, double jd0, const Site& site, bool rising,
               std::array<std::optional<float>, 4>& events) {
  const int node = rising ? 0 : 2;
  const TimeScales& first = sun.ScalesOfNode(node);
  const SunPlace& place = sun.PlaceOfNode(node);
  const Equatorial ofDate = PrecessToDate(first.precessionToJ2000, place.ra, place.dec);
  const float firstHours = rising ? 6 : 18;
  for (int k = 0; k < 4; ++k) {
    const std::optional<float> estimate = CrossingOfFixedPlace(first.gmst0Hours, firstHours, site,
                                                               ofDate, kEventAltitudes[k], rising);
    if (!estimate) {
      events[k] = std::nullopt;
      continue;
    }
    const float hours = EstimateHours(*estimate);
    const TimeScales t = ScalesAt(jd0, hours, site);
    const Equatorial at = sun.At(hours);
    events[k] = Crossing(t, hours, site, at.ra, at.dec, kEventAltitudes[k], rising);
  }
}

float NoonAltitude(const SunOfTheDay& sun, const Site& site) {
  const SunPlace& noon = sun.PlaceOfNode(1);
  return RadToDeg(EquatorialToHorizontal(sun.ScalesOfNode(1), site, noon.ra, noon.dec).alt);
}

}  // namespace

std::optional<float> CrossingOfFixedPlace(float gmst0Hours, float nearHours, const Site& site,
                                          const Equatorial& ofDate, float altitudeDeg,
                                          bool rising) {
  const float ra = ofDate.ra, dec = ofDate.dec;
  // ArcCos clamps: a place always above the altitude gives H = pi, one always below gives 0.
  float H = ArcCos((std::sin(DegToRad(altitudeDeg)) - std::sin(dec) * site.sinLatitude) /
                   (std::cos(dec) * site.cosLatitude));
  if (rising) H = -H;
  if (std::fabs(H) < 0.001f || std::fabs(std::fabs(H) - kPi) < 0.001f) return std::nullopt;
  float siderealHours = (ra + H) * 12 / kPi;
  if (siderealHours >= 24) siderealHours -= 24;
  if (siderealHours < 0) siderealHours += 24;
  float universal = siderealHours - gmst0Hours - site.longitudeHours;
  if (universal < 0) universal += 24;
  if (universal >= 24) universal -= 24;
  // A fixed place crosses the altitude once a sidereal day: of those crossings, take the one on
  // the local date (a crossing on the neighbouring universal date keeps its own time); when two
  // fall on it, near midnight, the one nearer the hour the place was computed for.
  float t = universal / kSiderealRate + site.timeZone;
  t -= kSiderealDay * std::floor(t / kSiderealDay);
  const float later = t + kSiderealDay;
  if (later < 24 && std::fabs(later - nearHours) < std::fabs(t - nearHours)) t = later;
  return t;
}

MoonEventsOfDate MoonEventsOfLocalDate(const CalendarDate& date, const Site& site) {
  const std::vector<MoonRiseSet> days = MoonRiseSetOnLocalDates(DateAfter(date, -1), 3, site);
  MoonEventsOfDate e;
  for (int d = 0; d < 3; ++d) {
    e.set[d] = days[d].set;
    e.rise[d] = days[d].rise;
  }
  e.setShown = e.set[1];
  e.riseShown = e.rise[1];
  return e;
}

SunEventsOfDate SunEventsOfLocalDate(const PlanetSeries& series, const CalendarDate& date,
                                     const Site& site) {
  const double jd0 = JulianDay0(date);
  const SunOfTheDay sun(series, jd0, site);
  SunEventsOfDate e;
  SunEvents(sun, jd0, site, false, e.evening);
  SunEvents(sun, jd0, site, true, e.morning);
  e.noonAltitude = NoonAltitude(sun, site);
  return e;
}

LocalDateEvents EventsOfLocalDate(const PlanetSeries& series, const CalendarDate& date,
                                  const Site& site) {
  return {SunEventsOfLocalDate(series, date, site), MoonEventsOfLocalDate(date, site)};
}

}  // namespace skyrond
