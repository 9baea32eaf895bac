// Loading the catalogue files: the fixed columns, drift records of one, two and three lines, the
// "SPI" continuation across RA 0, the day added to the drift date, the clock's year and time of
// day in every stored MJD, the reload after a year change, and errors naming file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "astro/clock.h"
#include "core/data_error.h"
#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

// Slots of tests/fixtures/showers/edge.tab and catday.tab.
constexpr int kFive = 1, kNoPositions = 2, kSeven = 3, kThirteen = 4, kSpi = 5, kComa = 6,
              kYearEnd = 7;

class EdgeCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareShowerState(s_, FixturePath("showers/"), "edge.tab");
    SetClock(s_, {2007, 1, 15}, 21, 0);
    LoadShowerCatalogue(s_);
  }

  // The MJD of a local date and time, for the site of the state, leaving the state as it was.
  float MjdAt(CivilDate date, int hour, int minute) {
    const SkyClock clock = s_.clock;
    const AstroTime time = s_.astroTime;
    SetClock(s_, date, hour, minute);
    const float mjd = s_.astroTime.mjd;
    s_.clock = clock;
    s_.astroTime = time;
    return mjd;
  }

  ProgramState s_;
};

struct DriftCase {
  int slot;
  std::vector<int> ra, dec;
};

std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> values;
  for (int k = 0; k < count; ++k) values.push_back(first + step * k);
  return values;
}

TEST_F(EdgeCatalogue, DriftRecordsOfOneTwoAndThreeLinesAreReadInFull) {
  const DriftCase cases[] = {
      {kFive, {200, 205, 215, 230, 240}, {10, 12, 15, 13, 8}},
      {kNoPositions, {}, {}},
      {kSeven, Steps(10, 10, 7), Steps(-28, 2, 7)},
      {kThirteen, Steps(50, 3, 13), Steps(20, 1, 13)},
      {kYearEnd, {230}, {49}},
  };
  for (const DriftCase& c : cases) {
    const ShowerRecord& shower = s_.catalogue.slots[c.slot];
    ASSERT_EQ(shower.driftCount, static_cast<int>(c.ra.size())) << shower.code;
    for (std::size_t k = 0; k < c.ra.size(); ++k) {
      EXPECT_EQ(shower.driftRa[k + 1], c.ra[k]) << shower.code << " position " << k + 1;
      EXPECT_EQ(shower.driftDec[k + 1], c.dec[k]) << shower.code << " position " << k + 1;
    }
  }
}

TEST_F(EdgeCatalogue, SpiRightAscensionsAcrossZeroAreStoredAsOneRun) {
  const ShowerRecord& spi = s_.catalogue.slots[kSpi];
  ASSERT_EQ(spi.code, "SPI");
  EXPECT_EQ((std::vector<int>{spi.driftRa[1], spi.driftRa[2], spi.driftRa[3], spi.driftRa[4]}),
            (std::vector<int>{350, 355, 360, 365}));
}

TEST_F(EdgeCatalogue, NameAndCodeComeFromTheirColumns) {
  EXPECT_EQ(s_.catalogue.slots[kSeven].name, "Seven Positions     ");
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
  EXPECT_EQ(s_.catalogue.mainCount, 7);
  EXPECT_EQ(s_.catalogue.loadedYear, 2007);
}

// A stored "Dec 31" gives Jan 1 of the next year; the dates after it stay in the clock's year.
TEST_F(EdgeCatalogue, DriftReferenceIsTheDayAfterTheStoredDate) {
  EXPECT_EQ(s_.catalogue.slots[kNoPositions].driftRefMjd, MjdAt({2008, 1, 1}, 21, 0));
  EXPECT_EQ(s_.catalogue.slots[kSeven].driftRefMjd, MjdAt({2007, 8, 13}, 21, 0));  // "Aug 12"
  EXPECT_EQ(s_.catalogue.slots[kFive].driftRefMjd, MjdAt({2007, 3, 10}, 21, 0));   // "Mar 09"
  EXPECT_EQ(s_.catalogue.slots[kComa].driftRefMjd, MjdAt({2007, 12, 11}, 21, 0));  // "Dec 10"
}

TEST_F(EdgeCatalogue, PeriodOverTheYearEndHasBothDatesInTheClockYear) {
  const ShowerRecord& shower = s_.catalogue.slots[kYearEnd];
  EXPECT_EQ(shower.beginMjd, MjdAt({2007, 12, 28}, 21, 0));
  EXPECT_EQ(shower.endMjd, MjdAt({2007, 1, 12}, 21, 0));
  EXPECT_LT(shower.endMjd, shower.beginMjd);
}

TEST_F(EdgeCatalogue, DaytimeStreamsFillSlotsFrom41WithOneRadiant) {
  const char* codes[] = {"JST", "AST", "WST"};
  const int ra[] = {40, 150, 280};
  const int dec[] = {20, 0, -20};
  for (int i = 0; i < 3; ++i) {
    const ShowerRecord& stream = s_.catalogue.slots[41 + i];
    EXPECT_EQ(stream.code, codes[i]);
    EXPECT_EQ(stream.driftCount, 1);
    EXPECT_EQ(stream.driftRa[1], ra[i]);
    EXPECT_EQ(stream.driftDec[1], dec[i]);
  }
  EXPECT_EQ(s_.catalogue.slots[41].beginMjd, MjdAt({2007, 5, 10}, 21, 0));
  EXPECT_EQ(s_.catalogue.slots[41].endMjd, MjdAt({2007, 6, 20}, 21, 0));
  EXPECT_EQ(s_.catalogue.slots[44].beginMjd, 0);
  EXPECT_EQ(s_.catalogue.slots[44].endMjd, 0);
}

// At 23:30 local time (22:30 UT) every date carries that fraction of the day; a later change of
// the clock's hour does not move the stored values.
TEST_F(EdgeCatalogue, DatesCarryTheClockTimeOfDayAtLoading) {
  SetClock(s_, {2007, 8, 1}, 23, 30);
  LoadShowerCatalogue(s_);
  EXPECT_EQ(s_.catalogue.slots[kSeven].beginMjd, 54313.9375f);     // 2007-08-01 22:30 UT
  EXPECT_EQ(s_.catalogue.slots[kSeven].driftRefMjd, 54325.9375f);  // 2007-08-13 22:30 UT
  SetClock(s_, {2007, 8, 1}, 5, 0);
  BuildActiveShowerList(s_);
  EXPECT_EQ(s_.catalogue.slots[kSeven].beginMjd, 54313.9375f);
}

TEST_F(EdgeCatalogue, ClockAndAstroTimeAreTheUsersAgainAfterLoading) {
  SetClock(s_, {2007, 9, 30}, 23, 59);
  s_.savedClock = SkyClock{3, 4, 1999, 5, 6};
  LoadShowerCatalogue(s_);
  EXPECT_EQ(s_.clock.day, 30);
  EXPECT_EQ(s_.clock.month, 9);
  EXPECT_EQ(s_.clock.year, 2007);
  EXPECT_EQ(s_.clock.hour, 23);
  EXPECT_EQ(s_.clock.minute, 59);
  EXPECT_EQ(s_.astroTime.mjd, MjdAt({2007, 9, 30}, 23, 59));
  EXPECT_EQ(s_.savedClock.year, 1999);  // a clock saved by the caller stays saved
}

TEST_F(EdgeCatalogue, ClockMovedIntoAnotherYearReloadsWithThatYear) {
  SetClock(s_, {2008, 3, 1}, 21, 0);
  BuildActiveShowerList(s_);
  EXPECT_EQ(s_.catalogue.loadedYear, 2008);
  EXPECT_EQ(s_.catalogue.slots[kFive].beginMjd, s_.astroTime.mjd);
  ASSERT_EQ(s_.activeShowers.activeCount, 2);
  EXPECT_EQ(s_.activeShowers.entries[1], kFive);
  EXPECT_EQ(s_.activeShowers.entries[2], kNoPositions);
}

TEST_F(EdgeCatalogue, ReloadWhileTheDaytimeListIsOpenReadsTheMainCatalogueInUse) {
  s_.daytimeListOpen = 1;
  s_.savedCatalogueFile = s_.catalogueFile;
  s_.catalogueFile = "catday.tab";
  SetClock(s_, {2008, 3, 1}, 21, 0);
  BuildActiveShowerList(s_);
  EXPECT_EQ(s_.catalogue.mainCount, 7);
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
}

// ---- Errors ----

std::vector<std::string> FixtureLines(const std::string& name) {
  std::ifstream stream(FixturePath("showers/" + name), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line.substr(0, line.size() - 1));  // without the CR
  }
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream stream(path, std::ios::binary);
  for (const std::string& line : lines) stream << line << "\r\n";
}

// The text of the error a load throws, or "" when it loads.
std::string LoadError(ProgramState& s) {
  try {
    LoadShowerCatalogue(s);
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

struct MalformedCase {
  const char* what;
  const char* file;  // the file that is changed
  std::function<void(std::vector<std::string>&)> change;
  const char* message;
};

const MalformedCase kMalformed[] = {
    {"month not a name", "edge.tab", [](auto& l) { l[1].replace(24, 3, "Mrz"); },
     "edge.tab: line 2: columns 25-27: \"Mrz\" is not a month name"},
    {"shower line cut short", "edge.tab", [](auto& l) { l[2].resize(30); },
     "edge.tab: line 3: the line ends before column 36 (the last day of activity)"},
    {"more showers than slots", "edge.tab", [](auto& l) { l[0].replace(0, 1, "41"); },
     "edge.tab: line 1: the number of showers is not a whole number from 0 to 40"},
    {"last drift record missing", "edge.tab", [](auto& l) { l.pop_back(); },
     "edge.tab: line 23: the file ends early"},
    {"too many positions", "edge.tab", [](auto& l) { l[12].replace(4, 2, "17"); },
     "edge.tab: line 13: columns 5-6: 17 positions, a drift record holds at most 16"},
    {"continuation line missing", "edge.tab", [](auto& l) { l[15] = "x"; },
     "edge.tab: line 16: the line ends before column 5 (a declination)"},
    {"drift date month not a name", "edge.tab", [](auto& l) { l[14].replace(7, 3, "Agu"); },
     "edge.tab: line 15: columns 8-10: \"Agu\" is not a month name"},
    {"daytime month not a name", "catday.tab", [](auto& l) { l[2].replace(23, 3, "Spe"); },
     "catday.tab: line 3: columns 24-26: \"Spe\" is not a month name"},
    {"more streams than slots", "catday.tab", [](auto& l) { l[0].replace(0, 1, "14"); },
     "catday.tab: line 1: the number of streams is not a whole number from 0 to 13"},
    {"daytime line cut short", "catday.tab", [](auto& l) { l[1].resize(54); },
     "catday.tab: line 2: the line ends before column 56 (the declination)"},
};

TEST(CatalogueErrors, MalformedFileNamesFileAndLine) {
  for (const MalformedCase& c : kMalformed) {
    const std::string folder = MakeTempFolder();
    for (const char* name : {"edge.tab", "catday.tab"}) {
      std::vector<std::string> lines = FixtureLines(name);
      if (std::string(name) == c.file) c.change(lines);
      WriteLines(folder + name, lines);
    }
    ProgramState s;
    PrepareShowerState(s, folder, "edge.tab");
    SetClock(s, {2007, 5, 1}, 21, 0);
    EXPECT_EQ(LoadError(s), folder + c.message) << c.what;
    std::filesystem::remove_all(folder);
  }
}

TEST(CatalogueErrors, MissingFilesAreNamed) {
  const std::string folder = MakeTempFolder();
  std::filesystem::copy_file(FixturePath("showers/edge.tab"), folder + "edge.tab");
  ProgramState s;
  PrepareShowerState(s, folder, "absent.tab");
  SetClock(s, {2007, 5, 1}, 21, 0);
  EXPECT_EQ(LoadError(s), folder + "absent.tab: the file is missing");
  s.catalogueFile = "edge.tab";
  EXPECT_EQ(LoadError(s), folder + "catday.tab: the file is missing");
  std::filesystem::remove_all(folder);
}

TEST_F(EdgeCatalogue, FailedLoadLeavesCatalogueAndClockAsTheyWere) {
  SetClock(s_, {2007, 6, 10}, 22, 15);
  const AstroTime before = s_.astroTime;
  s_.catalogueFile = "absent.tab";
  EXPECT_THROW(LoadShowerCatalogue(s_), DataError);
  EXPECT_EQ(s_.catalogue.mainCount, 7);
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
  EXPECT_EQ(s_.clock.day, 10);
  EXPECT_EQ(s_.clock.hour, 22);
  EXPECT_EQ(s_.astroTime.mjd, before.mjd);
}

// ---- The year switch of icon 6 ----

// From the newest list (the start value) icon 6 steps to 2006, 2007 and back to 2026, loading
// each list; slot 2 holds a shower of that list only.
TEST(CatalogueSwitch, StepsThroughTheThreeYearsAndAsksForAChartRedraw) {
  ProgramState s;
  PrepareShowerState(s, DataFolder(), s.catalogueFile);
  SetClock(s, {2026, 8, 12}, 21, 0);
  LoadShowerCatalogue(s);
  const struct {
    int choice;
    const char* file;
    const char* second;
  } steps[] = {{1, "cat2006.tab", "DCA"}, {2, "cat2007.tab", "ACE"}, {3, "cat2026.tab", "GUM"}};
  for (const auto& step : steps) {
    s.chartDirty = 0;
    SwitchCatalogueYear(s);
    EXPECT_EQ(s.catalogueChoice, step.choice);
    EXPECT_EQ(s.catalogueFile, step.file);
    EXPECT_EQ(s.catalogue.slots[1].code, "QUA") << step.file;
    EXPECT_EQ(s.catalogue.slots[2].code, step.second) << step.file;
    EXPECT_EQ(s.chartDirty, 1) << step.file;
  }
}

TEST(CatalogueSwitch, FailedLoadKeepsTheChoice) {
  const std::string folder = MakeTempFolder();
  for (const char* name : {"cat2026.tab", "catday.tab"}) {
    std::filesystem::copy_file(DataFolder() + name, folder + name);
  }
  ProgramState s;
  PrepareShowerState(s, folder, s.catalogueFile);
  SetClock(s, {2026, 8, 12}, 21, 0);
  LoadShowerCatalogue(s);
  EXPECT_THROW(SwitchCatalogueYear(s), DataError);
  EXPECT_EQ(s.catalogueChoice, 3);
  EXPECT_EQ(s.catalogueFile, "cat2026.tab");
  EXPECT_EQ(s.catalogue.slots[2].code, "GUM");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skyrond::testing
