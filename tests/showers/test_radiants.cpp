// Radiant positions from the drift tables: interpolation between the positions and the end
// positions held outside the table, a table starting in December going on into January and
// February, the "SPI" run past 360 degrees, long records on their dates, one-position tables, and
// the mended cases (no positions: no radiant; no active shower: table untouched).
#include <gtest/gtest.h>

#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/radiants.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

constexpr float kTolerance = 1e-3f;  // degrees

class EdgeRadiants : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareShowerState(s_, FixturePath("showers/"), "edge.tab");
    SetClock(s_, {2007, 1, 1}, 21, 0);
    LoadShowerCatalogue(s_);
  }

  void ExpectRadiant(int slot, CivilDate date, float ra, float dec) {
    SetClock(s_, date, 21, 0);
    ListOnly(s_, slot);
    ComputeRadiants(s_);
    const std::string where = "slot " + std::to_string(slot) + " on " + std::to_string(date.month) +
                              "-" + std::to_string(date.day);
    EXPECT_TRUE(s_.radiants.known[1]) << where;
    EXPECT_NEAR(RadiantRaDeg(s_, 1), ra, kTolerance) << where;
    EXPECT_NEAR(RadiantDecDeg(s_, 1), dec, kTolerance) << where;
  }

  ProgramState s_;
};

struct RadiantCase {
  CivilDate date;
  float ra, dec;
};

// Slot 1: five positions from Mar 10, (200 +10) (205 +12) (215 +15) (230 +13) (240 +8).
TEST_F(EdgeRadiants, SegmentsAreInterpolatedAndTheEndsHeld) {
  const RadiantCase cases[] = {
      {{2007, 3, 10}, 200, 10},     // d = 0: k = 1, f = 0, position 1
      {{2007, 3, 15}, 205, 12},     // d = 5: position 2
      {{2007, 3, 22}, 221, 14.2f},  // d = 12: k = 3, f = 0.4, between positions 3 and 4
      {{2007, 3, 28}, 236, 10},     // d = 18: k = 4, f = 0.6, between the last two
      {{2007, 3, 7}, 200, 10},      // d = -3: before the table, position 1
      {{2007, 3, 30}, 240, 8},      // d = 20: the last position
      {{2007, 4, 9}, 240, 8},       // d = 30: after the table, the last position
  };
  for (const RadiantCase& c : cases) ExpectRadiant(1, c.date, c.ra, c.dec);
}

// Slot 6 "COM": ten positions (170 + 3j, 24 - j) from Dec 11. In January the table is the one
// that started in the December before: Jan 5 is 25 days after Dec 11 of the previous year, also
// when February of the clock's year has 29 days.
TEST_F(EdgeRadiants, ComaTableStartsInThePreviousDecemberInJanuary) {
  ExpectRadiant(6, {2007, 1, 5}, 185, 19);
  ExpectRadiant(6, {2007, 12, 21}, 176, 22);
  SetClock(s_, {2028, 1, 1}, 21, 0);
  LoadShowerCatalogue(s_);
  ExpectRadiant(6, {2028, 1, 5}, 185, 19);
}

// year_end.tab: "YED" Dec 28 - Jan 12, positions (226 +50) (229 +49) (232 +48) (235 +47) from
// Dec 26. A shower over the year end is listed in January with the table of the December before,
// in a leap year too, as in December with that of its own year.
TEST(YearEndRadiants, TableStartingInDecemberGoesOnIntoJanuary) {
  const RadiantCase cases[] = {
      {{2026, 12, 28}, 227.2f, 49.6f},  // d = 2
      {{2026, 12, 31}, 229, 49},        // d = 5
      {{2026, 1, 5}, 232, 48},          // d = 10 from Dec 26, 2025
      {{2026, 1, 12}, 235, 47},         // d = 17: after the table, its last position
      {{2028, 1, 5}, 232, 48},          // from Dec 26, 2027: 366 days before Dec 26, 2028
      {{2027, 1, 1}, 229.6f, 48.8f},    // d = 6
  };
  ProgramState s;
  PrepareShowerState(s, FixturePath("showers/"), "year_end.tab");
  LoadShowerCatalogue(s);
  for (const RadiantCase& c : cases) {
    SetClock(s, c.date, 21, 0);
    BuildActiveShowerList(s);
    const std::string where = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) +
                              "-" + std::to_string(c.date.day);
    ASSERT_EQ(s.activeShowers.activeCount, 1) << where;
    ComputeRadiants(s);
    EXPECT_NEAR(RadiantRaDeg(s, 1), c.ra, kTolerance) << where;
    EXPECT_NEAR(RadiantDecDeg(s, 1), c.dec, kTolerance) << where;
  }
}

// drift_ends.tab: "STS", active all year, (100 -80) (110 -85) (120 -89) from Mar 10, whose
// last segment extended reached -96.6 degrees in April (each table is laid over the year in which
// it lies nearest the day); "FEB" Dec 05 - Feb 04, thirteen positions
// (150 + 2j, 30 - j) from Dec 05: its table runs on into February.
TEST(DriftTableEnds, HeldOutsideTheTableAndDeclinationsOnTheSphere) {
  ProgramState s;
  PrepareShowerState(s, FixturePath("showers/"), "drift_ends.tab");
  LoadShowerCatalogue(s);
  for (int day = 1; day <= 365; ++day) {
    SetClock(s, {2026, 1, day}, day % 24, 0);
    ListOnly(s, 1);
    ComputeRadiants(s);
    const float dec = RadiantDecDeg(s, 1);
    ASSERT_TRUE(dec >= -89 - kTolerance && dec <= -80 + kTolerance) << day << ": " << dec;
  }
  const RadiantCase cases[] = {
      {{2026, 1, 20}, 100, -80},
      {{2026, 3, 10}, 100, -80},
      {{2026, 3, 17}, 114, -86.6f},
      {{2026, 3, 20}, 120, -89},
      {{2026, 6, 1}, 120, -89},
      {{2026, 12, 31}, 100, -80},  // nearer the table of the next year
  };
  for (const RadiantCase& c : cases) {
    SetClock(s, c.date, 21, 0);
    ListOnly(s, 1);
    ComputeRadiants(s);
    EXPECT_NEAR(RadiantRaDeg(s, 1), c.ra, kTolerance) << c.date.month << "-" << c.date.day;
    EXPECT_NEAR(RadiantDecDeg(s, 1), c.dec, kTolerance) << c.date.month << "-" << c.date.day;
  }
}

TEST(DriftTableEnds, ATableStartingInDecemberGoesOnIntoFebruary) {
  ProgramState s;
  PrepareShowerState(s, FixturePath("showers/"), "drift_ends.tab");
  LoadShowerCatalogue(s);
  const RadiantCase cases[] = {
      {{2026, 12, 10}, 152, 29},      // d = 5
      {{2027, 1, 5}, 162.4f, 23.8f},  // d = 31 from Dec 5, 2026
      {{2027, 2, 2}, 173.6f, 18.2f},  // d = 59
      {{2028, 2, 3}, 174, 18},        // d = 60 from Dec 5, 2027: the last position
      {{2026, 11, 30}, 150, 30},      // before the table of its own year
  };
  for (const RadiantCase& c : cases) {
    SetClock(s, c.date, 21, 0);
    ListOnly(s, 2);
    ComputeRadiants(s);
    const std::string where = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) +
                              "-" + std::to_string(c.date.day);
    EXPECT_NEAR(RadiantRaDeg(s, 1), c.ra, kTolerance) << where;
    EXPECT_NEAR(RadiantDecDeg(s, 1), c.dec, kTolerance) << where;
  }
}

// Slot 5 "SPI": 350 355 0 5 from Sep 25, stored as 350 355 360 365.
TEST_F(EdgeRadiants, SpiRadiantRunsOnPast360Degrees) {
  ExpectRadiant(5, {2007, 10, 7}, 362, 2.8f);
  ExpectRadiant(5, {2007, 9, 27}, 352, -1.2f);
}

TEST_F(EdgeRadiants, LongRecordsGiveEachPositionOnItsDay) {
  const RadiantCase seven[] = {
      {{2007, 8, 13}, 10, -28}, {{2007, 9, 7}, 60, -18}, {{2007, 9, 12}, 70, -16}};
  for (const RadiantCase& c : seven) ExpectRadiant(3, c.date, c.ra, c.dec);
  const RadiantCase thirteen[] = {{{2007, 6, 5}, 50, 20},
                                  {{2007, 7, 5}, 68, 26},
                                  {{2007, 7, 30}, 83, 31},
                                  {{2007, 8, 4}, 86, 32}};
  for (const RadiantCase& c : thirteen) ExpectRadiant(4, c.date, c.ra, c.dec);
}

TEST_F(EdgeRadiants, OnePositionIsTheRadiantOnAnyDay) {
  ExpectRadiant(7, {2007, 12, 30}, 230, 49);
  ExpectRadiant(7, {2007, 1, 12}, 230, 49);
}

// Slot 2 has no positions and is listed right after slot 1: it gets no radiant, neither slot 1's
// nor what the entry held in an earlier pass.
TEST_F(EdgeRadiants, ShowerWithoutPositionsHasNoRadiant) {
  s_.radiants.ra[2] = 1.5f;
  s_.radiants.dec[2] = 0.5f;
  SetClock(s_, {2007, 3, 15}, 21, 0);
  BuildActiveShowerList(s_);
  ComputeRadiants(s_);
  ASSERT_EQ(s_.activeShowers.activeCount, 2);
  EXPECT_TRUE(s_.radiants.known[1]);
  EXPECT_FALSE(s_.radiants.known[2]);
  EXPECT_EQ(s_.radiants.ra[2], 0);
  EXPECT_EQ(s_.radiants.dec[2], 0);
}

TEST_F(EdgeRadiants, NoActiveShowerLeavesTheTableUntouched) {
  s_.radiants.ra[1] = 1.5f;
  s_.radiants.known[1] = true;
  SetClock(s_, {2007, 2, 28}, 21, 0);
  BuildActiveShowerList(s_);
  ComputeRadiants(s_);
  EXPECT_EQ(s_.activeShowers.activeCount, 0);
  EXPECT_EQ(s_.radiants.ra[1], 1.5f);
  EXPECT_TRUE(s_.radiants.known[1]);
}

}  // namespace
}  // namespace skyrond::testing
