/*
 * Turns a list of showers into watching plans, each step narrowing the one before. The maximum
 * fixes the night, the night gives its dark spans, the radiant's altitude cuts these down to the
 * useful spans, and the Moon's altitude cuts those to the moonless ones. The best time is then
 * sought among ten-minute samples of the useful spans, moonlit or not. Showers are planned
 * independently and sorted by maximum at the end.
 */
#include "showers/year_plan.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/local_date_events.h"
#include "astro/searches.h"
#include "astro/sky.h"
#include "astro/time_scales.h"
#include "core/blank_trim.h"
#include "showers/catalogue_text.h"
#include "showers/hourly_rate.h"
#include "showers/shower_at_instant.h"

namespace skyrond {
namespace {

constexpr double kRadiantStepHours = 1.0 / 3;
constexpr double kMoonStepHours = 1.0 / 3;
constexpr double kSampleMinutes = 10;
constexpr double kMinutesPerDay = 1440;
// Column 38 of a shower line: "(" before a maximum that is a reference date.
constexpr std::size_t kReferenceMark = 37;

// Note 1: the instant in the year, or the nearest one outside it.
double MaximumInYear(const PlanetSeries& series, float longitude, int year, float timeZone) {
  const Instant start = LocalInstant({year, 1, 1}, 0, timeZone);
  const Instant end = LocalInstant({year + 1, 1, 1}, 0, timeZone);
  const double days = JulianDayOf(end) - JulianDayOf(start);
  if (const std::optional<Instant> in = SearchSunLongitude(series, longitude, start, days)) {
    // The year is half-open: a root at its very end counts as outside and is left to the fallback
    // below.
    if (JulianDayOf(*in) < JulianDayOf(end)) return JulianDayOf(*in);
  }
  // The Sun moves about one degree a day, so it crosses the quarter-degree gap in some six hours
  // and two days on either side are ample.
  const std::optional<Instant> before =
      SearchSunLongitude(series, longitude, HoursAfter(start, -48), 2);
  const std::optional<Instant> after = SearchSunLongitude(series, longitude, end, 2);
  if (!before) return after ? JulianDayOf(*after) : JulianDayOf(start);
  if (!after) return JulianDayOf(*before);
  // The smaller distance to the year wins: 0.1 day before the start beats 0.2 day after the end. A
  // tie goes to the earlier instant.
  return JulianDayOf(start) - JulianDayOf(*before) <= JulianDayOf(*after) - JulianDayOf(end)
             ? JulianDayOf(*before)
             : JulianDayOf(*after);
}

// The instants on the multiples of 10 minutes of the local clock within the spans.
std::vector<double> SampleInstants(const TimeSpans& spans, float timeZone) {
  std::vector<double> samples;
  // Julian days begin at noon UT, so local midnight has the fraction 0.5 - timeZone / 24, 0.4583
  // for +1. Taking it off makes whole numbers local midnights.
  const double shift = 0.5 - static_cast<double>(timeZone) / 24;  // local minutes from a JD
  for (const TimeSpan& span : spans) {
    // k counts ten-minute steps, 144 to a day. Rounding inwards stays within the span, and the
    // 1e-7 keeps an edge lying on a step from being lost to rounding. A span from 22:01 to 22:09
    // yields no sample.
    const double from = std::ceil((span.start - shift) * kMinutesPerDay / kSampleMinutes - 1e-7);
    const double to = std::floor((span.end - shift) * kMinutesPerDay / kSampleMinutes + 1e-7);
    for (double k = from; k <= to; ++k) {
      samples.push_back(k * kSampleMinutes / kMinutesPerDay + shift);
    }
  }
  return samples;
}

// The highest altitude of a place fixed at its place of date: at its upper culmination.
float CulminationDeg(const Equatorial& j2000, const TimeScales& t, const Site& site) {
  const Equatorial ofDate = PrecessToDate(t.precessionToJ2000, j2000.ra, j2000.dec);
  const float latitude = std::asin(site.sinLatitude);
  // The absolute value serves culminations on both sides of the zenith: latitude 50 and
  // declination -16 give 90 - 66 = 24 degrees.
  return RadToDeg(static_cast<float>(kPi / 2) - std::fabs(latitude - ofDate.dec));
}

// Holds only references, so the series, site and settings must outlive it.
class ShowerPlanner {
 public:
  ShowerPlanner(const PlanetSeries& series, const Site& site, const YearPlanSettings& settings)
      : series_(series), site_(site), settings_(settings) {}

  ShowerPlan Plan(const PlanShower& shower) const {
    ShowerPlan plan;
    plan.shower = shower;
    plan.zhr = ListedZhr(shower.zhrText);
    plan.r = ListedR(shower.rText);
    plan.maximum =
        MaximumInYear(series_, shower.maximumSolarLongitude, settings_.year, site_.timeZone);
    plan.night = NightAround(series_, InstantAt(plan.maximum), site_);
    const ShowerRecord& record = shower.record;
    // This return must come before the altitude searches, which dereference the radiant's place
    // unchecked. A bright night is reported ahead of a missing radiant.
    if (record.driftCount < 1) {
      plan.note =
          plan.night.sky == NightSky::kBright ? PlanNote::kNoDarkTime : PlanNote::kNoRadiant;
      return plan;
    }
    const auto radiant = [&](const Instant& t) { return RadiantAltitude(record, t); };
    for (const TimeSpan& dark : plan.night.dark) {
      const TimeSpans up = SpansOfAltitude(radiant, dark.start, dark.end, settings_.minAltitudeDeg,
                                           true, kRadiantStepHours);
      plan.useful.insert(plan.useful.end(), up.begin(), up.end());
    }
    const auto moon = [&](const Instant& t) { return MoonAltitudeAt(t, site_); };
    for (const TimeSpan& useful : plan.useful) {
      const TimeSpans down = SpansOfAltitude(moon, useful.start, useful.end, kEventAltitudes[0],
                                             false, kMoonStepHours);
      plan.moonless.insert(plan.moonless.end(), down.begin(), down.end());
    }
    plan.best = Best(plan, radiant);
    // Useful spans too short to hold a sample leave best empty and the note at kNone, so a caller
    // must be ready for that pair.
    if (plan.useful.empty()) plan.note = Note(plan);
    return plan;
  }

 private:
  float RadiantAltitude(const ShowerRecord& record, const Instant& t) const {
    const Equatorial place = *RadiantAt(record, t, site_.timeZone);
    return PlaceAltitudeAt(place.ra, place.dec, t, site_);
  }

  template <typename Altitude>
  std::optional<BestTime> Best(const ShowerPlan& plan, const Altitude& radiant) const {
    std::optional<BestTime> best;
    for (double jd : SampleInstants(plan.useful, site_.timeZone)) {
      const float altitude = radiant(InstantAt(jd));
      const std::optional<float> rate =
          ExpectedHourlyRate(plan.zhr, plan.r, altitude, settings_.limitingMagnitude);
      // Strict comparisons keep the earliest of equal samples. The best rate so far is read
      // unchecked, which relies on a shower having a rate at all of its samples or at none.
      const bool better =
          !best || (rate ? *rate > *best->hourlyRate : altitude > best->radiantAltitudeDeg);
      if (better) best = BestTime{jd, altitude, rate};
    }
    if (best) {
      const Sky sky = SkyAt(series_, InstantAt(best->at), site_);
      best->moonIlluminatedFraction = sky.moon.phase.illuminatedFraction;
      best->moonAltitudeDeg = sky.moon.altitude;
    }
    return best;
  }

  PlanNote Note(const ShowerPlan& plan) const {
    if (plan.night.sky == NightSky::kBright) return PlanNote::kNoDarkTime;
    const Instant middle = InstantAt((plan.night.sunset + plan.night.sunrise) / 2);
    const Equatorial place = *RadiantAt(plan.shower.record, middle, site_.timeZone);
    const float highest = CulminationDeg(place, TimeScalesAt(middle, site_), site_);
    // Latitude 50 and declination -25 culminate at 15 degrees, below a limit of 20: never high. A
    // culmination equal to the limit counts as reached.
    return highest < settings_.minAltitudeDeg ? PlanNote::kRadiantNeverHigh
                                              : PlanNote::kRadiantOnlyInDaylight;
  }

  const PlanetSeries& series_;
  const Site& site_;
  const YearPlanSettings& settings_;
};

}  // namespace

std::vector<PlanShower> MainListShowers(const ShowerCatalogue& catalogue,
                                        const std::vector<std::string>& lines) {
  std::vector<PlanShower> showers;
  for (int slot = 1; slot <= catalogue.mainCount && slot < static_cast<int>(lines.size()); ++slot) {
    const std::string& line = lines[static_cast<std::size_t>(slot)];
    const ShowerListing listing = ReadShowerListing(line);
    // The values follow the member order of PlanShower; the two texts at the end are both strings,
    // so swapping them would compile unnoticed.
    showers.push_back({catalogue.slots[static_cast<std::size_t>(slot)],
                       ReadListedMaximum(line).solarLongitude,
                       line.size() > kReferenceMark && line[kReferenceMark] == '(',
                       TrimBlanks(listing.zhr), TrimBlanks(listing.r)});
  }
  return showers;
}

std::vector<ShowerPlan> PlanYear(const PlanetSeries& series, const Site& site,
                                 const std::vector<PlanShower>& showers,
                                 const YearPlanSettings& settings) {
  const ShowerPlanner planner(series, site, settings);
  std::vector<ShowerPlan> plans;
  plans.reserve(showers.size());
  for (const PlanShower& shower : showers) plans.push_back(planner.Plan(shower));
  // Showers with equal maxima keep their list order.
  std::stable_sort(plans.begin(), plans.end(),
                   [](const ShowerPlan& a, const ShowerPlan& b) { return a.maximum < b.maximum; });
  return plans;
}

}  // namespace skyrond
