// Rise, set and twilight times: ordinary times and the noon altitude checked against the
// referee's horizon (horizon_referee.h), independence from the clock's time of day, the summer
// and winter cases of high latitudes, the dates the Moon skips, and the sky-state boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "astro/clock.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "astro_state.h"
#include "horizon_referee.h"

namespace skyrond {
namespace {

using testing::TestSite;

struct SiteDate {
  const char* what;
  TestSite site;
  int year, month, day;
};

const SiteDate kOrdinaryCases[] = {
    {"48 N, 17 E, equinox", {48, 17, 1, 0}, 2007, 3, 21},
    {"48 N, 17 E, August", {48, 17, 1, 0}, 2007, 8, 12},
    {"Kitt Peak, June (UT of the evening is the next date)", {31.96, -111.6, -7, 0}, 2007, 6, 21},
    {"Siding Spring, December", {-31.27, 149.06, 10, 0}, 2006, 12, 21},
    {"Calar Alto, January", {37.22, -2.55, 1, 0}, 2007, 1, 15},
    {"equator, 2050", {0, 0, 0, 0}, 2050, 9, 1},
};

// Each event time lies within a minute of the referee's crossing of its altitude in its
// direction (evening events descend, morning events rise), also where the event falls on the
// neighbouring universal date (Kitt Peak's evenings, Siding Spring's mornings).
TEST(SunEvents, CrossTheirAltitudesWithinAMinute) {
  const float altitudes[4] = {-0.817f, -6, -12, -18};
  for (const SiteDate& c : kOrdinaryCases) {
    auto s = testing::MakeAstroState(c.site);
    testing::SetClock(*s, c.year, c.month, c.day, 21);
    ComputeRiseSet(*s);
    testing::HorizonReferee referee(c.site, c.year, c.month, c.day);
    for (int k = 0; k < 8; ++k) {
      const float t = s->riseSet.sunEvents[k];
      const std::vector<double> crossings = referee.SunCrossings(altitudes[k % 4], k >= 4);
      ASSERT_EQ(crossings.size(), 1u) << c.what << " entry " << k;
      EXPECT_NEAR(t, crossings[0], 1.0 / 60) << c.what << " entry " << k;
    }
  }
}

// The passes run at whole hours of the date (and at the minutes of their first estimates), so
// nothing depends on the time of day the clock shows.
TEST(RiseSet, SameTimesWhateverTheClockReads) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2026, 8, 12, 21);
  ComputeRiseSet(*s);
  const RiseSetState at2100 = s->riseSet;
  for (const auto& [hour, minute] : {std::pair{18, 45}, {0, 1}, {12, 30}, {23, 59}}) {
    testing::SetClock(*s, 2026, 8, 12, hour, minute);
    ComputeRiseSet(*s);
    const RiseSetState& r = s->riseSet;
    EXPECT_EQ(r.sunNoonAltitude, at2100.sunNoonAltitude) << hour << ":" << minute;
    EXPECT_EQ(r.sunEvents, at2100.sunEvents) << hour << ":" << minute;
    EXPECT_EQ(r.moonRiseShown, at2100.moonRiseShown) << hour << ":" << minute;
    EXPECT_EQ(r.moonSetShown, at2100.moonSetShown) << hour << ":" << minute;
  }
}

struct HighLatitudeCase {
  const char* what;
  double latitude;
  int month, day;
  bool noEvent[8];
  bool noonBelowHorizon;
};

const HighLatitudeCase kHighLatitudeCases[] = {
    {"60 N at the June solstice", 60, 6, 21, {0, 0, 1, 1, 0, 0, 1, 1}, false},
    {"70 N in late June: polar day", 70, 6, 25, {1, 1, 1, 1, 1, 1, 1, 1}, false},
    {"70 N in December: polar night", 70, 12, 21, {1, 0, 0, 0, 1, 0, 0, 0}, true},
    {"60 S at the December solstice", -60, 12, 21, {0, 0, 1, 1, 0, 0, 1, 1}, false},
};

TEST(SunEvents, HighLatitudesSummerAndWinter) {
  for (const HighLatitudeCase& c : kHighLatitudeCases) {
    auto s = testing::MakeAstroState({c.latitude, 17, 1, 0});
    testing::SetClock(*s, 2007, c.month, c.day, 21);
    ComputeRiseSet(*s);
    for (int k = 0; k < 8; ++k) {
      const float t = s->riseSet.sunEvents[k];
      if (c.noEvent[k]) {
        EXPECT_FLOAT_EQ(t, kNoEvent) << c.what << " entry " << k;
      } else {
        EXPECT_LT(t, 24) << c.what << " entry " << k;
      }
    }
    EXPECT_EQ(s->riseSet.sunNoonAltitude < 0, c.noonBelowHorizon) << c.what;
  }
}

TEST(SunEvents, NoonAltitudeAtTheEquinox) {
  auto s = testing::MakeAstroState({48, 15, 1, 0});  // the zone meridian: noon near 12:00
  testing::SetClock(*s, 2007, 3, 21, 21);
  ComputeRiseSet(*s);
  EXPECT_NEAR(s->riseSet.sunNoonAltitude, 42.0, 0.5);
}

// The altitude at 12:00 of the date, far from 2000 too, where the equinox of date has moved
// 40' from J2000.
TEST(SunEvents, NoonAltitudeAgreesWithTheReferee) {
  for (const SiteDate& c : kOrdinaryCases) {
    for (int year : {1950, c.year, 2050}) {
      auto s = testing::MakeAstroState(c.site);
      testing::SetClock(*s, year, c.month, c.day, 21);
      ComputeRiseSet(*s);
      testing::HorizonReferee referee(c.site, year, c.month, c.day);
      EXPECT_NEAR(s->riseSet.sunNoonAltitude, referee.SunAltitude(referee.Midnight() + 0.5), 0.005)
          << c.what << " " << year;
    }
  }
}

// Over two lunations every date shows the Moon's rise and set of that date; about once a lunation
// the Moon skips a date (it comes back about 50 minutes later each day), which then shows none.
TEST(MoonEvents, ADateTheMoonSkipsShowsNoEvent) {
  auto s = testing::MakeAstroState();
  int setsSkipped = 0, risesSkipped = 0;
  for (int day = 1; day <= 60; ++day) {
    testing::SetClock(*s, 2007, 7, day, 21);
    ComputeRiseSet(*s);
    const RiseSetState& r = s->riseSet;
    EXPECT_EQ(r.moonSetShown, r.moonSetToday) << day;
    EXPECT_EQ(r.moonRiseShown, r.moonRiseToday) << day;
    setsSkipped += r.moonSetShown == kNoEvent;
    risesSkipped += r.moonRiseShown == kNoEvent;
  }
  EXPECT_GE(setsSkipped, 1);
  EXPECT_GE(risesSkipped, 1);
  EXPECT_LE(setsSkipped, 3);
  EXPECT_LE(risesSkipped, 3);
}

struct SkyStateCase {
  float altitude;
  const char* text;
  int colour;
};

const SkyStateCase kSkyStates[] = {
    {30, "day                  ", 11},       {-0.817f, "day                  ", 11},
    {-0.8171f, "civil twilight       ", 3},  {-6, "civil twilight       ", 3},
    {-6.0001f, "nautical twilight    ", 9},  {-12, "nautical twilight    ", 9},
    {-12.0001f, "astronomical twilight", 1}, {-18, "astronomical twilight", 1},
    {-18.0001f, "astronomical night   ", 7}, {-60, "astronomical night   ", 7},
};

TEST(SkyState, LabelsAndBoundaries) {
  auto s = testing::MakeAstroState();
  for (const SkyStateCase& c : kSkyStates) {
    s->sunMoon.sunAltitude = c.altitude;
    SetSkyState(*s);
    EXPECT_EQ(s->riseSet.skyStateText, c.text) << c.altitude;
    EXPECT_EQ(s->riseSet.skyStateColour, c.colour) << c.altitude;
  }
}

}  // namespace
}  // namespace skyrond
