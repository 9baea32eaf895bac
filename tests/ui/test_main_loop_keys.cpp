// The keys of the main loop: the arrow keys step and select the clock fields, Esc closes every
// open panel, Alt-X leaves.
#include <gtest/gtest.h>

#include <array>

#include "page_text.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::FixtureDataFolder;
using testing::StartSession;
using testing::TextOnRow;

// The first text column of each clock field on row 2 (month, day, year, hour, minute).
constexpr int kFieldColumn[6] = {0, 2, 6, 9, 15, 18};

// Field 5 is the minute, so one step from 23:59 on 31 December has to carry through hour, day,
// month and year in a single key press. The clock is checked field by field and also as text,
// since the page must be redrawn from the stepped clock.
TEST(ClockKeys, UpOnTheMinuteOfNewYearsEveCarriesIntoTheNextYear) {
  auto session = StartSession(FixtureDataFolder(), {2007, 12, 31});
  ProgramState& s = session.s();
  s.clock.hour = 23;
  s.clock.minute = 59;
  s.selectedClockField = 5;
  session.Run("key Up\n");
  EXPECT_EQ(s.clock.year, 2008);
  EXPECT_EQ(s.clock.month, 1);
  EXPECT_EQ(s.clock.day, 1);
  EXPECT_EQ(s.clock.hour, 0);
  EXPECT_EQ(s.clock.minute, 0);
  EXPECT_EQ(TextOnRow(s.screen, 2, 2, 18), "Jan 01 2008  00:00");
}

// The clock stops at the ends of the supported years (1900-01-01 00:00 to 2100-12-31 23:59): a
// step beyond them leaves the clock as it was, a step up to them is taken.
TEST(ClockKeys, TheClockStopsAtTheEndsOfTheSupportedYears) {
  // Fields count from 1: month, day, year, hour, minute. A refused step must leave the whole clock
  // alone: an hour more than 23:00 on 31 December 2100 would fall in 2101, so the text stays at
  // 23:00 and is not moved on to 23:59. The rows from 2099 and 1901 show that a step landing in
  // the last or first year is still taken.
  const struct {
    std::array<int, 3> date;
    float hour, minute;
    int field;
    const char* key;
    const char* shown;
  } cases[] = {
      {{2100, 12, 31}, 23, 59, 5, "Up", "Dec 31 2100  23:59"},
      {{2100, 12, 31}, 23, 0, 4, "Up", "Dec 31 2100  23:00"},
      {{2100, 12, 5}, 21, 0, 1, "Up", "Dec 05 2100  21:00"},
      {{2100, 6, 1}, 21, 0, 3, "Up", "Jun 01 2100  21:00"},
      {{2099, 6, 1}, 21, 0, 3, "Up", "Jun 01 2100  21:00"},
      {{1900, 1, 1}, 0, 0, 5, "Down", "Jan 01 1900  00:00"},
      {{1900, 1, 1}, 21, 0, 2, "Down", "Jan 01 1900  21:00"},
      {{1900, 8, 1}, 21, 0, 3, "Down", "Aug 01 1900  21:00"},
      {{1901, 8, 1}, 21, 0, 3, "Down", "Aug 01 1900  21:00"},
  };
  for (const auto& c : cases) {
    // Each case gets its own session, so no clock or selection left by one case reaches the next.
    // The hour and minute are set after the start because the session takes only a date.
    auto session = StartSession(FixtureDataFolder(), c.date);
    ProgramState& s = session.s();
    s.clock.hour = c.hour;
    s.clock.minute = c.minute;
    s.selectedClockField = c.field;
    session.Run(std::string("key ") + c.key + "\n");
    EXPECT_EQ(TextOnRow(s.screen, 2, 2, 18), c.shown) << c.shown << " field " << c.field;
  }
}

TEST(ClockKeys, DownStepsTheSelectedFieldBack) {
  auto session = StartSession(FixtureDataFolder(), {2007, 3, 1});
  ProgramState& s = session.s();
  // The day before 1 March 2007 is 28 February, as 2007 is no leap year, and the hour keeps its
  // starting value of 21.
  session.Run("key Down\n");  // the day field is selected at start
  EXPECT_EQ(s.clock.month, 2);
  EXPECT_EQ(s.clock.day, 28);
  EXPECT_EQ(s.clock.hour, 21);
}

TEST(ClockKeys, LeftAndRightWrapAroundTheFiveFields) {
  const struct {
    int from;
    const char* key;
    int to;
  } cases[] = {{1, "Left", 5}, {5, "Right", 1}, {2, "Left", 1}, {3, "Right", 4}};
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  for (const auto& c : cases) {
    // The field is set directly, so each case starts from its own field and not from where the
    // last key led.
    s.selectedClockField = c.from;
    session.Run(std::string("key ") + c.key + "\n");
    EXPECT_EQ(s.selectedClockField, c.to) << c.from << " " << c.key;
    // All five fields are looked at, since the old highlight must go as well as the new one
    // appear. The third case leaves field 1 in colour 4; after the fourth, only field 4 may have
    // it.
    for (int f = 1; f <= 5; ++f) {
      EXPECT_EQ(CellColour(s.screen, 2, kFieldColumn[f]), f == c.to ? 4 : 1) << "field " << f;
    }
  }
}

TEST(EscKey, ClosesEveryOpenPanelAtOnce) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  // The flags hold 1 for open and -1 for closed. Several are set at once, which shows that one Esc
  // does not stop at the first open panel.
  s.chartOptions.graphicInfoOpen = 1;
  s.showerInfoOpen = 1;
  s.helpOpen = 1;
  s.chartOptions.lmAreasOn = 1;
  session.Run("key Esc\n");
  EXPECT_EQ(s.chartOptions.graphicInfoOpen, -1);
  EXPECT_EQ(s.showerInfoOpen, -1);
  EXPECT_EQ(s.helpOpen, -1);
  EXPECT_EQ(s.chartOptions.lmAreasOn, -1);
  // This list was not opened here; Esc must set flags to closed, not flip them.
  EXPECT_EQ(s.showerListOpen, -1);
}

TEST(EscKey, GivesTheDaytimeListsCatalogueBack) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  s.daytimeListOpen = 1;
  // The daytime list borrows catalogueFile while it is open and keeps the former name in
  // savedCatalogueFile. Both are set here as an open list would have them.
  s.savedCatalogueFile = "cat2007.tab";
  s.catalogueFile = "catday.tab";
  session.Run("key Esc\n");
  EXPECT_EQ(s.daytimeListOpen, -1);
  EXPECT_EQ(s.catalogueFile, "cat2007.tab");
}

TEST(AltX, EndsTheLoopBeforeTheRestOfTheScript) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run("key Alt-X\nkey Up\n");
  EXPECT_TRUE(s.exitRequested);
  // The day field is selected at the start, so an Up that still ran would have made this 13.
  EXPECT_EQ(s.clock.day, 12);
}

}  // namespace
}  // namespace skyrond
