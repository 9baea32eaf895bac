/*
 * Takes each rate of the wanted shower at its middle, computes the radiant's altitude and the
 * correction there, and either counts it under one drop rule or keeps it with its weight. The
 * longitude helpers unwrap values around the maximum for binning and wrap them back.
 */
#include "showers/profile_intervals.h"

#include <cmath>
#include <optional>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/site.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"
#include "showers/shower_at_instant.h"

namespace skyrond {
namespace {

constexpr double kStandardLm = 6.5;

Instant MiddleOf(const VmdbRate& rate) {
  // The day difference carries intervals across midnight: 23 h to 1 h on the next day is 24 + 1 -
  // 23 = 2 hours, so the middle is 0 h.
  const double hours = (rate.end.jd0 - rate.start.jd0) * 24 + rate.end.utHours - rate.start.utHours;
  return HoursAfter(rate.start, hours / 2);
}

}  // namespace

const std::array<std::string_view, kProfileDropCount>& ProfileDropNames() {
  // The order must match ProfileDrop, whose values also index the dropped counts.
  static constexpr std::array<std::string_view, kProfileDropCount> kNames = {"radiant_altitude",
                                                                             "lm", "f", "c"};
  return kNames;
}

double ContinuousLongitude(double longitudeDeg, double maximumDeg) {
  const double offset = longitudeDeg - maximumDeg;
  // The result lies from maximumDeg - 180 up to, but not including, maximumDeg + 180. Around
  // 359.9, 0.1 becomes 360.1; around 0, 359.9 becomes -0.1.
  return maximumDeg + offset - 360 * std::floor((offset + 180) / 360);
}

double LongitudeInCircle(double longitudeDeg) {
  return longitudeDeg - 360 * std::floor(longitudeDeg / 360);
}

ProfileIntervals SelectProfileIntervals(const PlanetSeries& series, const ProfileShower& shower,
                                        const ProfileRules& rules,
                                        const std::vector<VmdbRate>& rates) {
  ProfileIntervals out;
  const auto drop = [&](ProfileDrop rule) { ++out.dropped[static_cast<int>(rule)]; };
  for (const VmdbRate& rate : rates) {
    if (rate.shower != shower.record.code) {
      ++out.otherShowers;
      continue;
    }
    const Instant middle = MiddleOf(rate);
    const float meanTimeZone = rate.site.longitudeDeg / 15;
    const Site site = SiteAt(rate.site.longitudeDeg, rate.site.latitudeDeg, 0, meanTimeZone);
    const std::optional<Equatorial> radiant = RadiantAt(shower.record, middle, meanTimeZone);
    // Without a radiant there is no altitude to compute, so the rate is settled here.
    if (!radiant) {
      drop(ProfileDrop::kRadiantAltitude);
      continue;
    }
    const TimeScales time = TimeScalesAt(middle, site);
    const float h = EquatorialToHorizontal(time, site, radiant->ra, radiant->dec).alt;
    // F 1, r 2, Lm 5.5 and altitude 30 give 1 x 2 / 0.5 = 4. A radiant at or below the horizon
    // makes this meaningless, so the altitude rule is tested first.
    const double c = rate.f * std::pow(static_cast<double>(shower.r), kStandardLm - rate.lm) /
                     std::sin(static_cast<double>(h));
    if (RadToDeg(h) < rules.minAltitudeDeg) {
      drop(ProfileDrop::kRadiantAltitude);
    } else if (rate.lm < rules.minLm) {
      drop(ProfileDrop::kLm);
    } else if (rate.f > rules.maxF) {
      // Written as a negation below so that a NaN correction is dropped as well.
      drop(ProfileDrop::kF);
    } else if (!(c <= rules.maxC)) {
      drop(ProfileDrop::kC);
    } else {
      // The Sun's place is computed only for rates that pass every rule.
      const float longitude = SolarLongitudeOf(SunPlaceAt(series, time.centuries), time);
      out.used.push_back({ContinuousLongitude(longitude, shower.maximumDeg), rate.teffHours / c,
                          rate.meteors, rate.teffHours, rate.observer, middle});
    }
  }
  return out;
}

}  // namespace skyrond
