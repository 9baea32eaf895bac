// The clock: carries of a step into the date, the calendar and Julian day, the weekday, the
// month names and the save/restore pattern.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "astro/clock.h"
#include "astro_state.h"

namespace skyrond {
namespace {

using testing::MakeAstroState;

struct ClockCase {
  const char* what;
  SkyClock before;  // day, month, year, hour, minute as left by a step
  SkyClock after;
};

// The first row carries through all five fields: minute 60 makes hour 24, then day 32, month 13
// and the next year. Rows whose two clocks are equal check that a valid time is left untouched.
const ClockCase kClockCases[] = {
    {"23:59 + 1 minute on 31 December", {31, 12, 2006, 23, 60}, {1, 1, 2007, 0, 0}},
    {"hour 0 - 1", {1, 3, 2007, -1, 0}, {28, 2, 2007, 23, 0}},
    {"hour 0 - 1 on 1 January", {1, 1, 2007, -1, 30}, {31, 12, 2006, 23, 30}},
    {"minute 0 - 1", {15, 8, 2007, 12, -1}, {15, 8, 2007, 11, 59}},
    {"month 13", {15, 13, 2006, 21, 0}, {15, 1, 2007, 21, 0}},
    {"month 0", {15, 0, 2007, 21, 0}, {15, 12, 2006, 21, 0}},
    {"day 0", {0, 3, 2007, 21, 0}, {28, 2, 2007, 21, 0}},
    {"day 0 in a leap year", {0, 3, 2008, 21, 0}, {29, 2, 2008, 21, 0}},
    {"day 32", {32, 1, 2007, 21, 0}, {1, 2, 2007, 21, 0}},
    {"29 February of a common year", {29, 2, 2007, 21, 0}, {1, 3, 2007, 21, 0}},
    {"29 February of 1900 (not leap)", {29, 2, 1900, 21, 0}, {1, 3, 1900, 21, 0}},
    {"29 February of 2000 (leap)", {29, 2, 2000, 21, 0}, {29, 2, 2000, 21, 0}},
    {"10:59 stays 10:59", {12, 8, 2007, 10, 59}, {12, 8, 2007, 10, 59}},
    {"every whole minute survives", {12, 8, 2007, 23, 29}, {12, 8, 2007, 23, 29}},
    {"hour 24", {12, 8, 2007, 24, 0}, {13, 8, 2007, 0, 0}},
};

class ClockCarries : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockCarries, NormaliseThenComputeAstroTime) {
  const ClockCase& c = GetParam();
  auto s = MakeAstroState();
  s->clock = c.before;
  // The clock is examined only after both calls, so these cases fix the combined result and not
  // which of the two functions makes a given carry.
  NormaliseClockTime(*s);
  ComputeAstroTime(*s);
  EXPECT_EQ(s->clock.day, c.after.day) << c.what;
  EXPECT_EQ(s->clock.month, c.after.month) << c.what;
  EXPECT_EQ(s->clock.year, c.after.year) << c.what;
  EXPECT_EQ(s->clock.hour, c.after.hour) << c.what;
  EXPECT_EQ(s->clock.minute, c.after.minute) << c.what;
}

// Supplies the table to the parameterised test, which has no cases without it. Generated names
// carry only an index, which is why each expectation prints the description.
INSTANTIATE_TEST_SUITE_P(Steps, ClockCarries, ::testing::ValuesIn(kClockCases));

TEST(ClockMinutes, EveryMinuteOfTheDayNormalisesToItself) {
  auto s = MakeAstroState();
  for (int m = 0; m < 24 * 60; ++m) {
    s->clock = {12, 8, 2007, static_cast<float>(m / 60), static_cast<float>(m % 60)};
    NormaliseClockTime(*s);
    // The comparison is exact, so a float rounding that turned 10:59 into 10:58 would show. ASSERT
    // stops at the first bad minute instead of reporting up to 1440.
    ASSERT_EQ(s->clock.hour * 60 + s->clock.minute, m) << m;
  }
}

struct JulianCase {
  int year, month, day;
  // Julian days begin at noon, so a date at 0h ends in .5.
  double jd0;
  int weekday;  // 1 Monday .. 7 Sunday
};

// A new row's weekday follows from its Julian day as (jd0 + 0.5) mod 7 + 1: 2451545 leaves 5,
// hence 6, Saturday. The two October 1582 rows are consecutive days although their dates differ by
// eleven, so both calendars are exercised.
const JulianCase kJulianCases[] = {
    {2000, 1, 1, 2451544.5, 6},    // a Saturday
    {1582, 10, 15, 2299160.5, 5},  // first Gregorian day, a Friday
    {1582, 10, 4, 2299159.5, 4},   // last Julian day, a Thursday
    {1900, 1, 1, 2415020.5, 1},    // a Monday
    {1957, 10, 4, 2436115.5, 5},   // Meeus example 7.a, a Friday
    {2007, 12, 31, 2454465.5, 1},  // a Monday
    {2100, 3, 1, 2488128.5, 1},    // a Monday
};

TEST(JulianDay, DatesAndWeekdays) {
  auto s = MakeAstroState();
  for (const JulianCase& c : kJulianCases) {
    s->clock = {static_cast<float>(c.day), static_cast<float>(c.month), static_cast<float>(c.year),
                0, 0};
    ComputeAstroTime(*s);
    EXPECT_EQ(s->astroTime.jd0, c.jd0) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(s->astroTime.weekday, c.weekday) << c.year << "-" << c.month << "-" << c.day;
  }
  // The names use the same numbering as the weekday field and are stored without the ending "day".
  EXPECT_EQ(s->weekdayNames[6], "Satur");
}

TEST(JulianDay, MatchesTheCivilCalendarFrom1900To2100) {
  auto s = MakeAstroState();
  for (int y = 1900; y <= 2100; y += 7) {
    for (int m = 1; m <= 12; ++m) {
      // The day stays within 1 to 28, which exists in every month, so no carry is due: January
      // 1900 gives 1 + 1901 % 28 = 26.
      s->clock = {static_cast<float>(1 + (y + m) % 28), static_cast<float>(m),
                  static_cast<float>(y), 0, 0};
      // ComputeAstroTime can write a corrected date back into the clock, so the input is kept to
      // show that a valid date returns unchanged.
      const SkyClock before = s->clock;
      ComputeAstroTime(*s);
      ASSERT_EQ(s->astroTime.jd0, testing::CivilJulianDay(y, m, static_cast<int>(before.day)));
      ASSERT_EQ(s->clock.day, before.day);
      ASSERT_EQ(s->clock.month, before.month);
      ASSERT_EQ(s->clock.year, before.year);
    }
  }
}

TEST(AstroTime, InstantQuantitiesUseUniversalTime) {
  testing::TestSite site;
  site.timeZone = 2;
  auto s = MakeAstroState(site);
  // The zone is 2 hours, so this instant is the J2000 epoch itself, and the quantities counted
  // from it must be zero.
  s->clock = {1, 1, 2000, 14, 0};  // 12:00 UT
  ComputeAstroTime(*s);
  const AstroTime& a = s->astroTime;
  EXPECT_FLOAT_EQ(a.clockHours, 14);
  EXPECT_DOUBLE_EQ(a.jdUT, 2451545.0);
  EXPECT_DOUBLE_EQ(a.daysJ2000, 0);
  EXPECT_DOUBLE_EQ(a.centuries, 0);
  // This one is counted from 0h of the date, half a day before the epoch, and so is slightly
  // negative.
  EXPECT_DOUBLE_EQ(a.centuries0, -0.5 / 36525);
  EXPECT_FLOAT_EQ(a.mjd, 51544.5f);
  EXPECT_NEAR(a.obliquity, 84381.448 / 3600 * 3.14159265358979 / 180, 1e-7);
}

TEST(AstroTime, UniversalTimeBeyondTheDateIsNotReduced) {
  testing::TestSite site;
  site.timeZone = 10;
  auto s = MakeAstroState(site);
  s->clock = {1, 1, 2000, 5, 0};  // 19:00 UT of the day before
  ComputeAstroTime(*s);
  EXPECT_DOUBLE_EQ(s->astroTime.jd0, 2451544.5);
  // 5:00 minus 10 hours is -5 hours: jdUT falls on the previous day while jd0 keeps the local
  // date.
  EXPECT_DOUBLE_EQ(s->astroTime.jdUT, 2451544.5 - 5.0 / 24);
}

TEST(MonthNames, ExactCaseSensitiveMatch) {
  auto s = MakeAstroState();
  const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(MonthOfName(s->monthNames, names[i]), i + 1) << names[i];
  // Zero means no match; the list rules out case folding, prefixes, longer words and trimming of
  // blanks.
  for (const char* text : {"jan", "JAN", "Janu", "Ja", "", " Jan"}) {
    EXPECT_EQ(MonthOfName(s->monthNames, text), 0) << "'" << text << "'";
  }
}

// "Today" comes from the clock source: a fixed moment gives its date in the local calendar.
TEST(InitClock, TodayOfTheClockSourceAt2100) {
  // With the zone fixed, the moment below has the same local date on every machine. The setting
  // stays in force for the rest of the test process.
  setenv("TZ", "UTC", 1);
  tzset();
  auto s = MakeAstroState();
  InitClock(*s, [] {
    // Days since 1970 times 86400, plus 36000 seconds for 10:00. That hour must not appear in the
    // clock, which starts at 21:00 whatever the time of day.
    return static_cast<std::time_t>((testing::CivilJulianDay(2026, 8, 12) - 2440587.5) * 86400 +
                                    36000);
  });
  EXPECT_EQ(s->clock.year, 2026);
  EXPECT_EQ(s->clock.month, 8);
  EXPECT_EQ(s->clock.day, 12);
  EXPECT_EQ(s->clock.hour, 21);
  EXPECT_EQ(s->clock.minute, 0);
  InitClock(*s);  // the machine's own clock
  // Only a lower bound is possible here, and it relies on the machine's date being set correctly.
  EXPECT_GE(s->clock.year, 2024);
  EXPECT_EQ(s->clock.hour, 21);
}

}  // namespace
}  // namespace skyrond
