#include "showers/observing_night.h"

#include <cmath>

#include "astro/local_date_events.h"
#include "astro/searches.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"
#include "core/pi.h"

namespace skyrond {
namespace {

// The altitudes of sunset and sunrise and of the ends of nautical and astronomical twilight.
constexpr float kSunsetAltitude = kEventAltitudes[0];
constexpr float kNauticalDark = kEventAltitudes[2];
constexpr float kAstronomicalDark = kEventAltitudes[3];
constexpr double kSunStepHours = 0.5;

// The Sun over one day from a noon: its places at that noon, 12 hours later and at the next noon,
// and between them on the parabola through the three (the Sun's path bends from it by under
// 0.1" in a day), so that the many altitudes of a night cost three places of the series.
class DaySun {
 public:
  DaySun(const PlanetSeries& series, double noon, const Site& site) : noon_(noon), site_(site) {
    for (int k = 0; k < 3; ++k) {
      const TimeScales t = TimeScalesAt(InstantAt(noon + 0.5 * k), site);
      const SunPlace place = SunPlaceAt(series, t.centuries);
      ra_[k] = place.ra;
      dec_[k] = place.dec;
    }
    // The right ascension runs on across 0 h.
    for (int k = 1; k < 3; ++k) {
      const double turns = std::nearbyint((ra_[k] - ra_[0]) / (2 * kPiDouble));
      ra_[k] = static_cast<float>(ra_[k] - 2 * kPiDouble * turns);
    }
  }

  float Altitude(const Instant& t) const {
    const double x = 2 * (JulianDayOf(t) - noon_);  // 0, 1, 2 at the three places
    const double w0 = (x - 1) * (x - 2) / 2, w1 = -x * (x - 2), w2 = x * (x - 1) / 2;
    const auto at = [&](const float v[3]) {
      return static_cast<float>(w0 * v[0] + w1 * v[1] + w2 * v[2]);
    };
    return PlaceAltitudeAt(at(ra_), at(dec_), t, site_);
  }

 private:
  double noon_;
  const Site& site_;
  float ra_[3], dec_[3];
};

// Days from the instant to the nearest of the spans (0 inside one).
double DaysToSpans(double jd, const TimeSpans& spans) {
  double nearest = INFINITY;
  for (const TimeSpan& span : spans) {
    if (jd >= span.start && jd <= span.end) return 0;
    nearest = std::fmin(nearest, std::fmin(std::fabs(jd - span.start), std::fabs(jd - span.end)));
  }
  return nearest;
}

// The dark time, or the night itself where it has none.
TimeSpans DarkOrNight(const ObservingNight& night) {
  return night.dark.empty() ? TimeSpans{{night.sunset, night.sunrise}} : night.dark;
}

}  // namespace

ObservingNight NightOfEvening(const PlanetSeries& series, const CalendarDate& evening,
                              const Site& site) {
  ObservingNight night;
  night.evening = evening;
  const double noon = JulianDayOf(LocalInstant(evening, 12, site.timeZone));
  const DaySun daySun(series, noon, site);
  const auto sun = [&](const Instant& t) { return daySun.Altitude(t); };
  const TimeSpans below =
      SpansOfAltitude(sun, noon, noon + 1, kSunsetAltitude, false, kSunStepHours);
  night.sunset = below.empty() ? noon : below.front().start;
  night.sunrise = below.empty() ? noon + 1 : below.back().end;
  night.dark =
      SpansOfAltitude(sun, night.sunset, night.sunrise, kAstronomicalDark, false, kSunStepHours);
  night.sky = NightSky::kAstronomical;
  if (night.dark.empty()) {
    night.dark =
        SpansOfAltitude(sun, night.sunset, night.sunrise, kNauticalDark, false, kSunStepHours);
    night.sky = night.dark.empty() ? NightSky::kBright : NightSky::kNautical;
  }
  return night;
}

ObservingNight NightAround(const PlanetSeries& series, const Instant& t, const Site& site) {
  const double jd = JulianDayOf(t);
  // The night whose noon-to-noon span holds the instant: that of the day before in the morning.
  const LocalClockTime local = LocalClockTimeOf(t, site.timeZone);
  const CalendarDate evening = local.hour < 12 ? DateAfter(local.date, -1) : local.date;
  const ObservingNight night = NightOfEvening(series, evening, site);
  if (jd >= night.sunset && jd <= night.sunrise) return night;
  // In daylight: the other night on that side of the instant.
  const ObservingNight other =
      NightOfEvening(series, DateAfter(evening, jd < night.sunset ? -1 : 1), site);
  return DaysToSpans(jd, DarkOrNight(other)) < DaysToSpans(jd, DarkOrNight(night)) ? other : night;
}

}  // namespace skyrond
