// The moment of a shower's maximum: the instant the Sun reaches the listed solar longitude,
// rounded to the nearest minute, against the referee's root (eraEpv00's Sun on the J2000
// ecliptic), the same minute from any clock time, and the year of a maximum over the year end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "astro/calendar.h"
#include "referee/sky_referee.h"
#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"
#include "showers/shower_maximum.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::CivilDate;
using testing::DataFolder;
using testing::PrepareShowerState;
using testing::SetClock;

constexpr float kZone = 1;  // the shower state's zone

std::unique_ptr<ProgramState> CatalogueState(const char* file) {
  auto s = std::make_unique<ProgramState>();
  PrepareShowerState(*s, DataFolder(), file);
  LoadShowerCatalogue(*s);
  return s;
}

int SlotOf(const ProgramState& s, const char* code) {
  for (int slot = 1; slot <= s.catalogue.mainCount; ++slot) {
    if (s.catalogue.slots[slot].code == code) return slot;
  }
  ADD_FAILURE() << code << " is not in " << s.catalogueFile;
  return 1;
}

std::optional<LocalClockTime> MaximumFrom(ProgramState& s, const char* code, CivilDate date,
                                          int hour = 21, int minute = 0) {
  SetClock(s, date, hour, minute);
  return ShowerMaximumTime(s, SlotOf(s, code));
}

// Julian day (UT) of a local clock time in the shower state's zone.
double JulianDayOf(const LocalClockTime& t) {
  return JulianDay0(t.date) + (t.hour + t.minute / 60.0 - kZone) / 24;
}

struct RootCase {
  const char* file;
  const char* code;
  CivilDate from;
};

TEST(ShowerMaximum, TheSolarLongitudeRootToTheNearestMinute) {
  const RootCase cases[] = {
      {"cat2026.tab", "PER", {2026, 8, 12}},  {"cat2026.tab", "GEM", {2026, 12, 13}},
      {"cat2026.tab", "QUA", {2026, 12, 30}}, {"cat2026.tab", "ETA", {2031, 5, 1}},
      {"cat2007.tab", "PER", {2007, 8, 12}},  {"cat2007.tab", "LEO", {1966, 11, 17}},
      {"cat2006.tab", "ORI", {2050, 10, 20}},
  };
  for (const RootCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.code);
    auto s = CatalogueState(c.file);
    const std::optional<LocalClockTime> maximum = MaximumFrom(*s, c.code, c.from);
    ASSERT_TRUE(maximum.has_value());
    const ListedMaximum listed = ReadListedMaximum(MainCatalogueLine(*s, SlotOf(*s, c.code)));
    const double root = testing::SolarLongitudeRoot(listed.solarLongitude, JulianDayOf(*maximum));
    // The program's root within a quarter minute of the referee's, then rounded to the minute.
    EXPECT_NEAR(JulianDayOf(*maximum), root, 0.8 / 1440);
  }
}

// The Perseids of 2026 and the Geminids of 2026 from the clock times at which the stepped search
// of the clock found them late by up to a step.
TEST(ShowerMaximum, TheSameMinuteFromAnyClockTime) {
  auto s = CatalogueState("cat2026.tab");
  for (const char* code : {"PER", "GEM"}) {
    SCOPED_TRACE(code);
    const CivilDate date =
        std::string(code) == "PER" ? CivilDate{2026, 8, 12} : CivilDate{2026, 12, 13};
    const std::optional<LocalClockTime> at2100 = MaximumFrom(*s, code, date);
    ASSERT_TRUE(at2100.has_value());
    for (const auto& [hour, minute] : {std::pair{23, 0}, {23, 5}, {23, 17}, {22, 7}, {0, 1}}) {
      const std::optional<LocalClockTime> found = MaximumFrom(*s, code, date, hour, minute);
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(JulianDayOf(*found), JulianDayOf(*at2100)) << hour << ":" << minute;
    }
  }
}

struct YearCase {
  const char* code;
  CivilDate from;
  int year, month;  // of the maximum found
};

// The 2026 list: the Quadrantids, active Dec 28-Jan 12 with their maximum on Jan 03, and the Coma
// Berenicids, active Dec 04-Jan 30 with their maximum on Dec 23; the Perseids for a shower within
// one year.
TEST(ShowerMaximum, OverTheYearEndThePeriodThatHoldsTheDateElseTheNext) {
  const YearCase cases[] = {
      {"QUA", {2026, 12, 30}, 2027, 1},  // active: the period that began on Dec 28
      {"QUA", {2026, 12, 28}, 2027, 1}, {"QUA", {2027, 1, 10}, 2027, 1},
      {"QUA", {2026, 1, 12}, 2026, 1},   // its last day
      {"QUA", {2026, 12, 15}, 2027, 1},  // not active: the next period
      {"QUA", {2026, 6, 1}, 2027, 1},   {"COM", {2026, 12, 10}, 2026, 12},
      {"COM", {2027, 1, 20}, 2026, 12},  // the period began on Dec 04 of the year before
      {"COM", {2026, 2, 15}, 2026, 12}, {"COM", {2026, 1, 30}, 2025, 12},
      {"PER", {2026, 12, 30}, 2026, 8}, {"PER", {2026, 1, 5}, 2026, 8},
  };
  auto s = CatalogueState("cat2026.tab");
  for (const YearCase& c : cases) {
    const std::optional<LocalClockTime> maximum = MaximumFrom(*s, c.code, c.from);
    ASSERT_TRUE(maximum.has_value());
    EXPECT_EQ(maximum->date.year, c.year)
        << c.code << " from " << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(maximum->date.month, c.month)
        << c.code << " from " << c.from.year << "-" << c.from.month << "-" << c.from.day;
  }
}

TEST(ShowerMaximum, NoneForADaytimeStream) {
  auto s = CatalogueState("cat2026.tab");
  SetClock(*s, {2026, 6, 7});
  EXPECT_FALSE(ShowerMaximumTime(*s, kFirstDaytimeSlot).has_value());
}

}  // namespace
}  // namespace skyrond
