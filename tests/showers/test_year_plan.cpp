// The year plan's rules, on the 2026 list: the night and its sky far north and south, useful time
// in pieces, the notes, the best time on the local clock's 10 minutes, and the hourly rate.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/instant.h"
#include "showers/hourly_rate.h"
#include "year_plan_world.h"

namespace skyrond::testing {
namespace {

constexpr PlanSite kSeventyNorth{"70 N", 20, 70, 0, 1};
constexpr PlanSite kNearThePole{"88 N", 15, 88, 0, 1};

TEST(YearPlan, NotesSayWhyAShowerHasNoUsefulTime) {
  struct Case {
    PlanSite site;
    const char* code;
    NightSky sky;
    PlanNote note;
  };
  const std::vector<Case> cases = {
      // The alpha-Centaurids' radiant (-58) never climbs above the horizon at 37 N.
      {kCalarAlto, "ACE", NightSky::kAstronomical, PlanNote::kRadiantNeverHigh},
      // The Perseids' (+58) culminates at 0 degrees at 32 S.
      {kSutherland, "PER", NightSky::kAstronomical, PlanNote::kRadiantNeverHigh},
      // The daytime Arietids' radiant stands near the Sun.
      {kCalarAlto, "ARI", NightSky::kAstronomical, PlanNote::kRadiantOnlyInDaylight},
      // At 60 N in June the Sun stays above -12 degrees all night.
      {kSixtyNorth, "JBO", NightSky::kBright, PlanNote::kNoDarkTime},
  };
  for (const Case& k : cases) {
    const ShowerPlan plan = Plan2026(k.site, {k.code}).front();
    EXPECT_EQ(plan.night.sky, k.sky) << k.code << " at " << k.site.name;
    EXPECT_EQ(plan.note, k.note) << k.code << " at " << k.site.name;
    EXPECT_TRUE(plan.useful.empty()) << k.code;
    EXPECT_TRUE(plan.moonless.empty()) << k.code;
    EXPECT_FALSE(plan.best) << k.code;
  }
}

TEST(YearPlan, ARadiantThatDipsBelowTheLimitGivesUsefulTimeInTwoPieces) {
  // The Quadrantids' radiant (+49) passes its lower culmination 19 degrees up at 60 N, at about
  // 20:30 on the long January night.
  const ShowerPlan plan = Plan2026(kSixtyNorth, {"QUA"}).front();
  ASSERT_EQ(plan.useful.size(), 2u);
  EXPECT_EQ(plan.useful.front().start, plan.night.dark.front().start);
  EXPECT_EQ(plan.useful.back().end, plan.night.dark.back().end);
  EXPECT_GT(plan.useful.back().start - plan.useful.front().end, 1.0 / 24);
  EXPECT_EQ(plan.note, PlanNote::kNone);
}

TEST(YearPlan, NightsFarNorth) {
  // Midnight sun: no night to bound, the span from noon to noon, no dark time.
  const ShowerPlan summer = Plan2026(kSeventyNorth, {"JBO"}).front();
  EXPECT_EQ(summer.night.sky, NightSky::kBright);
  EXPECT_NEAR(summer.night.sunrise - summer.night.sunset, 1, 1e-9);
  // Polar night with the Sun below -18 all day (at noon it stands 2 - 23.4 degrees below the
  // horizon): dark from noon to noon, and the Ursids' circumpolar radiant useful all that time.
  const ShowerPlan winter = Plan2026(kNearThePole, {"URS"}).front();
  EXPECT_EQ(winter.night.sky, NightSky::kAstronomical);
  ASSERT_EQ(winter.night.dark.size(), 1u);
  EXPECT_NEAR(HoursOf(winter.night.dark), 24, 1e-6);
  EXPECT_NEAR(HoursOf(winter.useful), 24, 1e-6);
  // In May at 60 N the Sun reaches -12 only for a while about midnight: a nautical night.
  const ShowerPlan may = Plan2026(kSixtyNorth, {"ELY"}).front();
  EXPECT_EQ(may.night.sky, NightSky::kNautical);
  ASSERT_EQ(may.night.dark.size(), 1u);
  EXPECT_LT(HoursOf(may.night.dark), 3);
}

TEST(YearPlan, MaximaFallInTheYearInTheirOrder) {
  const std::vector<ShowerPlan> plans = Plan2026(kCalarAlto, {"COM", "PER", "QUA", "URS"});
  std::vector<std::string> codes;
  for (const ShowerPlan& plan : plans) codes.push_back(plan.shower.record.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"QUA", "PER", "URS", "COM"}));
  // The Quadrantids' period runs over the year end, but their maximum of 2026 is in January;
  // the Comae Berenicids' in December.
  EXPECT_EQ(LocalClockTimeOf(InstantAt(plans.front().maximum), 1).date.month, 1);
  EXPECT_EQ(LocalClockTimeOf(InstantAt(plans.back().maximum), 1).date.month, 12);
  // The night holds the maximum, or lies nearest it in daylight.
  for (const ShowerPlan& plan : plans) {
    const CalendarDate maximumDate = LocalClockTimeOf(InstantAt(plan.maximum), 1).date;
    const double toEvening = JulianDay0(plan.night.evening) - JulianDay0(maximumDate);
    EXPECT_TRUE(toEvening == 0 || toEvening == -1) << plan.shower.record.code;
  }
}

TEST(YearPlan, TheBestTimeIsTheHighestRateOnTheLocalClocksTenMinutes) {
  for (const PlanSite& site : {kCalarAlto, kSutherland}) {
    for (const ShowerPlan& plan : Plan2026(site, {"PER", "GEM", "ETA", "PPU"})) {
      if (!plan.best) continue;
      const LocalClockTime local = LocalClockTimeOf(InstantAt(plan.best->at), site.timeZone);
      EXPECT_EQ(local.minute % 10, 0) << plan.shower.record.code;
      bool inside = false;
      for (const TimeSpan& span : plan.useful) {
        inside = inside || (plan.best->at >= span.start - 1e-9 && plan.best->at <= span.end + 1e-9);
      }
      EXPECT_TRUE(inside) << plan.shower.record.code;
      // The rate grows with the radiant's altitude: the best is the highest radiant of the
      // samples, the rate that of its altitude.
      const std::optional<float> rate =
          ExpectedHourlyRate(plan.zhr, plan.r, plan.best->radiantAltitudeDeg, 6.5f);
      EXPECT_EQ(plan.best->hourlyRate.has_value(), rate.has_value()) << plan.shower.record.code;
      if (rate) {
        EXPECT_FLOAT_EQ(*plan.best->hourlyRate, *rate);
      }
    }
  }
  // The Puppids listed with ZHR "var" have no rate; their best is the highest radiant.
  EXPECT_FALSE(Plan2026(kSutherland, {"PPU"}).front().best->hourlyRate);
}

TEST(HourlyRate, ZhrTimesSinAltitudeOverRToTheLimitingMagnitudesDeficit) {
  struct Case {
    std::optional<float> zhr, r;
    float altitude, lm;
    std::optional<float> rate;
  };
  const std::vector<Case> cases = {
      {100, 2.2f, 90, 6.5f, 100},
      {100, 2.2f, 30, 6.5f, 50},
      {100, 2.0f, 90, 5.5f, 50},
      {100, 2.0f, 90, 7.5f, 200},
      {80, 2.5f, -5, 6.5f, 0},
      {std::nullopt, 2.2f, 90, 6.5f, std::nullopt},
      {100, std::nullopt, 90, 6.5f, std::nullopt},
  };
  for (const Case& k : cases) {
    const std::optional<float> rate = ExpectedHourlyRate(k.zhr, k.r, k.altitude, k.lm);
    ASSERT_EQ(rate.has_value(), k.rate.has_value()) << k.altitude;
    if (rate) {
      EXPECT_NEAR(*rate, *k.rate, 1e-3) << k.altitude << " " << k.lm;
    }
  }
}

TEST(HourlyRate, ListedZhrAndR) {
  const std::vector<std::pair<std::string, std::optional<float>>> zhrs = {
      {"100", 100},          {"3", 3},           {">15", 15},
      {"var", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}};
  for (const auto& [text, zhr] : zhrs) EXPECT_EQ(ListedZhr(text), zhr) << text;
  const std::vector<std::pair<std::string, std::optional<float>>> rs = {
      {"2.2", 2.2f}, {"3.0", 3}, {"", std::nullopt}, {"0", std::nullopt}};
  for (const auto& [text, r] : rs) EXPECT_EQ(ListedR(text), r) << text;
}

}  // namespace
}  // namespace skyrond::testing
