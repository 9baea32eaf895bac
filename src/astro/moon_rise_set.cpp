#include "astro/moon_rise_set.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/instant.h"
#include "astro/moon_place.h"
#include "astro/time_scales.h"

namespace skyrond {
namespace {

constexpr float kRiseSetAltitude = -0.817f;  // degrees
constexpr double kNodeHours = 12;
constexpr double kLunarDayHours = 24.8412;  // the mean interval between two transits of the Moon
constexpr double kHourAngleRate = 2 * kPiDouble / kLunarDayHours;  // radians an hour
constexpr double kSecondHours = 1.0 / 3600;
constexpr int kMaxSteps = 12;

// Radians into -pi..pi.
double Wrapped(double a) {
  return a - 2 * kPiDouble * std::floor((a + kPiDouble) / (2 * kPiDouble));
}

// The Moon from 0:00 of the first date on, as hours after it: its geocentric place of date and
// parallax from the lunar series at the local noons from the day before the first date to the
// day after the last (four noons at least), between them from the cubic through the four nearest.
class MoonTrack {
 public:
  MoonTrack(const CalendarDate& first, int dates, const Site& site) : site_(site) {
    const Instant start = LocalInstant(first, 0, site.timeZone);
    startScales_ = TimeScalesAt(start, site);
    const int nodes = static_cast<int>(24 * (dates + 1) / kNodeHours) + 1;
    for (int k = 0; k < nodes; ++k) {
      const TimeScales t = TimeScalesAt(HoursAfter(start, NodeHours(k)), site);
      const MoonPlace m = MoonPlaceAt(t, site);
      // The right ascension made continuous: the Moon moves east by about 13 degrees a day.
      double ra = m.geocentricOfDate.ra;
      if (k > 0) ra = ra_.back() + Wrapped(ra - ra_.back());
      ra_.push_back(ra);
      dec_.push_back(m.geocentricOfDate.dec);
      parallax_.push_back(m.parallax);
    }
  }

  // The topocentric place of date at `hours` after 0:00 of the first date, and the local sidereal
  // time then.
  Equatorial TopocentricAt(double hours, float& lst) const {
    const double x = (hours - NodeHours(0)) / kNodeHours;
    const int last = static_cast<int>(ra_.size()) - 1;
    const int j = std::clamp(static_cast<int>(std::floor(x)), 1, last - 2);
    // Lagrange weights of nodes j - 1 .. j + 2 at x.
    const double p = x - j;
    const double w[4] = {-p * (p - 1) * (p - 2) / 6, (p + 1) * (p - 1) * (p - 2) / 2,
                         -(p + 1) * p * (p - 2) / 2, (p + 1) * p * (p - 1) / 6};
    double ra = 0, dec = 0, parallax = 0;
    for (int i = 0; i < 4; ++i) {
      ra += w[i] * ra_[j - 1 + i];
      dec += w[i] * dec_[j - 1 + i];
      parallax += w[i] * parallax_[j - 1 + i];
    }
    lst = LocalSiderealTime(startScales_.gmst0Hours, static_cast<float>(hours - site_.timeZone),
                            site_.longitudeHours);
    return Topocentric(lst, site_, static_cast<float>(ra), static_cast<float>(dec),
                       static_cast<float>(parallax));
  }

 private:
  static double NodeHours(int k) { return -12 + kNodeHours * k; }

  Site site_;
  TimeScales startScales_;
  std::vector<double> ra_, dec_, parallax_;
};

// The crossing whose hour angle lies nearest that of the Moon at `hours`, as hours after 0:00 of
// the first date; nullopt when the Moon's declination there has no hour angle of the altitude
// (it stays above or below it).
std::optional<double> CrossingNear(const MoonTrack& moon, const Site& site, double hours,
                                   bool rising) {
  const double sinAltitude = std::sin(DegToRad(kRiseSetAltitude));
  for (int n = 0; n < kMaxSteps; ++n) {
    float lst = 0;
    const Equatorial place = moon.TopocentricAt(hours, lst);
    const double cosH0 = (sinAltitude - std::sin(place.dec) * site.sinLatitude) /
                         (std::cos(place.dec) * site.cosLatitude);
    if (std::fabs(cosH0) >= 1) return std::nullopt;
    const double h0 = std::acos(cosH0);
    const double step = Wrapped((rising ? -h0 : h0) - (lst - place.ra)) / kHourAngleRate;
    hours += step;
    if (std::fabs(step) < kSecondHours) break;
  }
  return hours;
}

// Every crossing from 0:00 of the first date to `end` hours after it, in their order.
std::vector<double> Crossings(const MoonTrack& moon, const Site& site, double end, bool rising) {
  std::vector<double> found;
  for (double seed = 0; seed < end + kLunarDayHours / 2;) {
    const std::optional<double> t = CrossingNear(moon, site, seed, rising);
    if (t && *t >= 0 && *t < end && (found.empty() || *t - found.back() > kLunarDayHours / 2)) {
      found.push_back(*t);
    }
    seed = (t ? *t : seed) + kLunarDayHours;
  }
  return found;
}

}  // namespace

std::vector<MoonRiseSet> MoonRiseSetOnLocalDates(const CalendarDate& first, int count,
                                                 const Site& site) {
  const MoonTrack moon(first, count, site);
  std::vector<MoonRiseSet> dates(count);
  for (bool rising : {true, false}) {
    for (double t : Crossings(moon, site, 24.0 * count, rising)) {
      const int date = static_cast<int>(std::floor(t / 24));
      std::optional<float>& slot = rising ? dates[date].rise : dates[date].set;
      if (!slot) slot = static_cast<float>(t - 24.0 * date);
    }
  }
  return dates;
}

MoonRiseSet MoonRiseSetOnLocalDate(const CalendarDate& date, const Site& site) {
  return MoonRiseSetOnLocalDates(date, 1, site).front();
}

}  // namespace skyrond
