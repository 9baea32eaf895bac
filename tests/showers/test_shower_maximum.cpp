// The search for the moment of a shower's maximum: the first clock step after the Sun passes the
// listed solar longitude, also across 360/0 degrees and from a listed date or an hour that lies
// past the moment; the maximum read from a catalogue line with the state left as it was.
#include <gtest/gtest.h>

#include <memory>

#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "shower_state.h"
#include "showers/catalogue.h"
#include "showers/shower_maximum.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::CivilDate;
using testing::DataFolder;
using testing::PrepareShowerState;
using testing::SetClock;

std::unique_ptr<ProgramState> SearchState() {
  auto s = std::make_unique<ProgramState>();
  PrepareShowerState(*s, DataFolder(), "cat2007.tab");
  return s;
}

float SolarLongitudeAt(ProgramState& s, const SkyClock& c) {
  s.clock = c;
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  ComputeSun(s, false);
  return s.sunMoon.solarLongitude;
}

double JulianDayOf(ProgramState& s, const SkyClock& c) {
  s.clock = c;
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  return s.astroTime.jdUT;
}

// Degrees the Sun still has to go to the target, in -180..180.
float ToGo(float target, float lambda) {
  float d = target - lambda;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

// The first whole minute from `from` at which the Sun has passed the target.
SkyClock CrossingMinute(ProgramState& s, SkyClock from, float target) {
  for (int minute = 0; minute < 10 * 1440; ++minute) {
    SkyClock c = from;
    c.minute += static_cast<float>(minute);
    if (ToGo(target, SolarLongitudeAt(s, c)) < 0) return c;
  }
  ADD_FAILURE() << "the Sun never passes " << target;
  return from;
}

struct SearchCase {
  const char* what;
  int listedMonth, listedDay;
  CivilDate clockDate;
  int hour, minute;
  float targetDeg;     // used when momentDay is 0
  int momentDay = 0;   // else the target is the longitude at this day of August 2007 ...
  int momentHour = 0;  // ... and hour
};

TEST(SearchShowerMaximum, StopsAtTheFirstStepAfterTheSunPassesTheTarget) {
  const SearchCase cases[] = {
      {"Perseids 2007", 8, 13, {2007, 8, 12}, 21, 0, 140.0f},
      {"a maximum just past 0 degrees", 3, 21, {2007, 3, 10}, 21, 0, 0.5f},
      {"a maximum at 0 degrees", 3, 21, {2007, 3, 10}, 21, 0, 0.0f},
      {"the listed date one day late", 8, 13, {2007, 8, 1}, 21, 0, 0, 12, 15},
      {"the listed date three days late", 8, 15, {2007, 8, 1}, 21, 0, 0, 12, 15},
      {"the clock's hour late in the day", 8, 13, {2007, 8, 1}, 23, 0, 0, 12, 22},
      {"the next month's first day listed", 9, 1, {2007, 8, 1}, 21, 0, 0, 31, 12},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = SearchState();
    float target = c.targetDeg;
    if (c.momentDay != 0) {
      target = SolarLongitudeAt(*s, SkyClock{static_cast<float>(c.momentDay), 8, 2007,
                                             static_cast<float>(c.momentHour), 0});
    }
    SetClock(*s, c.clockDate, c.hour, c.minute);
    const float year = s->clock.year;
    const MaximumSearch search = SearchShowerMaximum(*s, static_cast<float>(c.listedMonth),
                                                     static_cast<float>(c.listedDay), target);
    const SkyClock found = s->clock;
    EXPECT_TRUE(search.passed);
    EXPECT_GT(search.steps, 1) << "the search went on past its first step";
    EXPECT_EQ(found.year, year);
    EXPECT_EQ(s->searchMode, 0);
    EXPECT_LT(ToGo(target, SolarLongitudeAt(*s, found)), 0);
    SkyClock before = found;
    before.minute -= search.stepMinutes;
    EXPECT_GE(ToGo(target, SolarLongitudeAt(*s, before)), 0) << "one step earlier";
    // The found time lies within one step after the moment the Sun passes the target.
    SkyClock from = before;
    const SkyClock crossing = CrossingMinute(*s, from, target);
    const double late = (JulianDayOf(*s, found) - JulianDayOf(*s, crossing)) * 1440;
    EXPECT_GE(late, -1);
    EXPECT_LE(late, search.stepMinutes);
  }
}

TEST(SearchShowerMaximum, TheStartMovesBackAtMostThreeDays) {
  auto s = SearchState();
  const float target = SolarLongitudeAt(*s, SkyClock{12, 8, 2007, 15, 0});
  SetClock(*s, {2007, 8, 1}, 21, 0);
  // Listed on the 17th: the start on the 16th moves back to the 13th, still past the moment.
  const MaximumSearch search = SearchShowerMaximum(*s, 8, 17, target);
  EXPECT_EQ(search.steps, 1);
  EXPECT_EQ(s->clock.day, 13);
  EXPECT_EQ(s->clock.hour, 21);
  EXPECT_EQ(s->clock.minute, 10);
}

TEST(SearchShowerMaximum, StepsGrowWithTheGapAndEndAfter400) {
  auto s = SearchState();
  SetClock(*s, {2007, 8, 1}, 21, 0);
  // Thirty degrees ahead: more than 400 steps of an hour.
  const MaximumSearch search = SearchShowerMaximum(*s, 8, 2, 160.0f);
  EXPECT_FALSE(search.passed);
  EXPECT_EQ(search.steps, 400);
  EXPECT_EQ(search.stepMinutes, 60);
  // 10 minutes, then 399 hours, from 1 August 21:00.
  EXPECT_EQ(s->clock.month, 8);
  EXPECT_EQ(s->clock.day, 18);
  EXPECT_EQ(s->clock.hour, 12);
  EXPECT_EQ(s->clock.minute, 10);
}

TEST(ShowerMaximumTime, ReadsTheCatalogueLineAndLeavesTheStateAsItWas) {
  auto s = SearchState();
  SetClock(*s, {2007, 8, 12}, 21, 0);
  LoadShowerCatalogue(*s);
  ComputeSun(*s, false);
  const SkyClock clock = s->clock;
  const float lambda = s->sunMoon.solarLongitude;
  const float altitude = s->sunMoon.sunAltitude;
  const double jd = s->astroTime.jdUT;

  const int perseids = 13;
  ASSERT_EQ(s->catalogue.slots[perseids].code, "PER");
  const std::optional<SkyClock> maximum = ShowerMaximumTime(*s, perseids);
  ASSERT_TRUE(maximum.has_value());
  EXPECT_EQ(s->clock.day, clock.day);
  EXPECT_EQ(s->clock.hour, clock.hour);
  EXPECT_EQ(s->sunMoon.solarLongitude, lambda);
  EXPECT_EQ(s->sunMoon.sunAltitude, altitude);
  EXPECT_EQ(s->astroTime.jdUT, jd);
  EXPECT_EQ(s->searchMode, 0);

  SearchShowerMaximum(*s, 8, 13, 140.0f);
  EXPECT_EQ(maximum->month, s->clock.month);
  EXPECT_EQ(maximum->day, s->clock.day);
  EXPECT_EQ(maximum->hour, s->clock.hour);
  EXPECT_EQ(maximum->minute, s->clock.minute);

  EXPECT_FALSE(ShowerMaximumTime(*s, kFirstDaytimeSlot).has_value());
}

}  // namespace
}  // namespace skyrond
