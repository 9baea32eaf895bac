// The active list: periods in the clock's year, the year-end test of main showers (never for
// daytime streams), slot order, unused slots skipped, room for every slot, and a daytime stream
// that the main list holds listed once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

std::vector<int> ListedSlots(const ProgramState& s) {
  std::vector<int> slots;
  for (int e = 1; e <= static_cast<int>(s.activeShowers.activeCount); ++e) {
    slots.push_back(s.activeShowers.entries[e]);
  }
  return slots;
}

class EdgeActivity : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareShowerState(s_, FixturePath("showers/"), "edge.tab");
    SetClock(s_, {2007, 1, 1}, 21, 0);
    LoadShowerCatalogue(s_);
  }

  std::vector<int> ListedOn(CivilDate date) {
    SetClock(s_, date, 21, 0);
    BuildActiveShowerList(s_);
    return ListedSlots(s_);
  }

  ProgramState s_;
};

struct ActivityCase {
  CivilDate date;
  std::vector<int> slots;
};

// edge.tab: 1 FIV Mar 01-Apr 30, 2 NOD Mar 01-Mar 31, 3 SEV Aug 01-Sep 10, 4 THI Jun 01-Jul 31,
// 5 SPI Sep 20-Oct 20, 6 COM Dec 10-Jan 20, 7 YES Dec 28-Jan 12; catday.tab: 41 JST May 10-Jun 20,
// 42 AST Sep 01-Sep 30, 43 WST Dec 20-Jan 10 (a daytime stream: never over the year end).
TEST_F(EdgeActivity, ListHoldsTheSlotsWhosePeriodHoldsTheDayInSlotOrder) {
  const ActivityCase cases[] = {
      {{2007, 3, 1}, {1, 2}},   {{2007, 3, 31}, {1, 2}},  {{2007, 4, 1}, {1}},
      {{2007, 6, 10}, {4, 41}}, {{2007, 9, 10}, {3, 42}}, {{2007, 9, 25}, {5, 42}},
      {{2007, 12, 25}, {6}},    {{2007, 12, 30}, {6, 7}}, {{2007, 1, 5}, {6, 7}},
      {{2007, 1, 20}, {6}},     {{2007, 1, 21}, {}},      {{2007, 2, 28}, {}},
  };
  for (const ActivityCase& c : cases) {
    EXPECT_EQ(ListedOn(c.date), c.slots) << c.date.month << "-" << c.date.day;
  }
}

TEST_F(EdgeActivity, YearEndTestTellsWhichEntriesItListed) {
  ListedOn({2007, 1, 5});
  EXPECT_TRUE(ListedByYearEndTest(s_, 6));
  EXPECT_TRUE(ListedByYearEndTest(s_, 7));
  EXPECT_FALSE(ListedByYearEndTest(s_, 1));
  EXPECT_FALSE(ListedByYearEndTest(s_, 43));
}

// Main slots above mainCount are skipped by the scan, whatever they hold.
TEST_F(EdgeActivity, SlotsAboveMainCountAreNotTested) {
  SetClock(s_, {2007, 3, 15}, 21, 0);
  for (int slot : {8, 40}) {
    s_.catalogue.slots[slot].begin = {3, 14};
    s_.catalogue.slots[slot].end = {3, 16};
  }
  BuildActiveShowerList(s_);
  EXPECT_EQ(ListedSlots(s_), (std::vector<int>{1, 2}));
}

TEST_F(EdgeActivity, LastMainSlotGetsTheYearEndTestToo) {
  s_.catalogue.mainCount = 40;
  s_.catalogue.slots[40] = s_.catalogue.slots[7];
  EXPECT_EQ(ListedOn({2007, 1, 5}), (std::vector<int>{6, 7, 40}));
}

// Twelve main showers and one daytime stream are active in June: every one is listed, in slot
// order, and so is every slot when all are active at once.
TEST(ActivityLimit, EveryActiveShowerIsListed) {
  ProgramState s;
  PrepareShowerState(s, FixturePath("showers/"), "twelve_in_june.tab");
  SetClock(s, {2007, 6, 15}, 21, 0);
  LoadShowerCatalogue(s);
  BuildActiveShowerList(s);
  EXPECT_EQ(ListedSlots(s), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 41}));

  s.catalogue.mainCount = kMainShowerSlots;
  for (int slot = 1; slot <= kLastDaytimeSlot; ++slot) {
    s.catalogue.slots[slot].begin = {6, 14};
    s.catalogue.slots[slot].end = {6, 16};
  }
  BuildActiveShowerList(s);
  EXPECT_EQ(ListedSlots(s).size(), static_cast<std::size_t>(kLastDaytimeSlot));
}

// The 2026 list holds the daytime Arietids and Sextantids that catday.tab holds too: each is
// listed once, from the main list (the newer source); the 2007 list, which has neither, lists
// the streams of catday.tab.
TEST(DaytimeStreams, AStreamTheMainListHoldsIsListedOnceFromTheMainList) {
  const struct {
    const char* file;
    CivilDate date;
    const char* code;
    bool fromMainList;
  } cases[] = {
      {"cat2026.tab", {2026, 6, 7}, "ARI", true},
      {"cat2026.tab", {2026, 10, 1}, "DSX", true},
      {"cat2007.tab", {2007, 6, 7}, "ARI", false},
      {"cat2007.tab", {2007, 9, 27}, "DSX", false},
  };
  for (const auto& c : cases) {
    ProgramState s;
    PrepareShowerState(s, DataFolder(), c.file);
    LoadShowerCatalogue(s);
    SetClock(s, c.date, 21, 0);
    BuildActiveShowerList(s);
    std::vector<int> slots;
    for (int slot : ListedSlots(s)) {
      if (s.catalogue.slots[slot].code == c.code) slots.push_back(slot);
    }
    ASSERT_EQ(slots.size(), 1u) << c.file << " " << c.code;
    EXPECT_EQ(slots[0] <= kMainShowerSlots, c.fromMainList) << c.file << " " << c.code;
    int stream = 0;
    for (int slot = kFirstDaytimeSlot; slot <= kLastDaytimeSlot; ++slot) {
      if (s.catalogue.slots[slot].code == c.code) stream = slot;
    }
    ASSERT_GT(stream, 0) << c.code << " is a stream of catday.tab";
    EXPECT_EQ(StreamInMainList(s, stream), c.fromMainList) << c.file << " " << c.code;
  }
}

}  // namespace
}  // namespace skyrond::testing
