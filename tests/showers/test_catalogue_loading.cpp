// Loading the catalogue files: the fixed columns, drift records of one, two and three lines, the
// "SPI" continuation across RA 0, the dates kept as days of the year whatever the clock shows,
// and errors naming file and line.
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
#include "showers/shower_at_instant.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

// Slots of tests/fixtures/showers/edge.tab and catday.tab.
constexpr int kFive = 1, kNoPositions = 2, kSeven = 3, kThirteen = 4, kSpi = 5, kComa = 6,
              kYearEnd = 7;

// Each test gets its own state with the fixture catalogue already loaded; tests that need another
// file or date change the state and load again.
class EdgeCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareShowerState(s_, FixturePath("showers/"), "edge.tab");
    SetClock(s_, {2007, 1, 15}, 21, 0);
    LoadShowerCatalogue(s_);
  }

  ProgramState s_;
};

// The expected positions count from 0, those of a ShowerRecord from 1, hence the k + 1 in the
// comparison.
struct DriftCase {
  int slot;
  std::vector<int> ra, dec;
};

// An even run of values: Steps(-28, 2, 7) gives -28, -26 and so on to -16.
std::vector<int> Steps(int first, int step, int count) {
  std::vector<int> values;
  for (int k = 0; k < count; ++k) values.push_back(first + step * k);
  return values;
}

TEST_F(EdgeCatalogue, DriftRecordsOfOneTwoAndThreeLinesAreReadInFull) {
  // The counts are chosen around the six positions a line holds: 5 fit on one line, 7 need a
  // second and 13 a third, while 0 and 1 are the smallest records.
  const DriftCase cases[] = {
      {kFive, {200, 205, 215, 230, 240}, {10, 12, 15, 13, 8}},
      {kNoPositions, {}, {}},
      {kSeven, Steps(10, 10, 7), Steps(-28, 2, 7)},
      {kThirteen, Steps(50, 3, 13), Steps(20, 1, 13)},
      {kYearEnd, {230}, {49}},
  };
  for (const DriftCase& c : cases) {
    const ShowerRecord& shower = s_.catalogue.slots[c.slot];
    // ASSERT, not EXPECT: with a wrong count the test ends here and the positions are not
    // compared.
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
  // Past RA 0 the values go on as 360 and 365 where 0 and 5 would break the run, so neighbouring
  // positions stay 5 degrees apart.
  EXPECT_EQ((std::vector<int>{spi.driftRa[1], spi.driftRa[2], spi.driftRa[3], spi.driftRa[4]}),
            (std::vector<int>{350, 355, 360, 365}));
}

TEST_F(EdgeCatalogue, NameAndCodeComeFromTheirColumns) {
  // The name keeps the blanks of its 20-character column; the comparison would fail on a trimmed
  // one.
  EXPECT_EQ(s_.catalogue.slots[kSeven].name, "Seven Positions     ");
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
  EXPECT_EQ(s_.catalogue.mainCount, 7);
}

// The full qualification is needed: shower_state.h brings in a second MonthDay, in
// skyrond::testing, which an unqualified name would find first.
bool Same(const skyrond::MonthDay& a, const skyrond::MonthDay& b) {
  return a.month == b.month && a.day == b.day;
}

// The drift record's date as written ("Dec 31", the day before its first position).
TEST_F(EdgeCatalogue, DriftDatesAreKeptAsWritten) {
  // This record has no positions, yet its date must still be read.
  EXPECT_TRUE(Same(s_.catalogue.slots[kNoPositions].driftDate, {12, 31}));
  EXPECT_TRUE(Same(s_.catalogue.slots[kSeven].driftDate, {8, 12}));
  EXPECT_TRUE(Same(s_.catalogue.slots[kFive].driftDate, {3, 9}));
  EXPECT_TRUE(Same(s_.catalogue.slots[kComa].driftDate, {12, 10}));
}

// Nothing in the record flags the wrap: it shows only in the end, 12 January, coming before the
// begin, 28 December. The period of kSeven, within one year, is the counterexample.
TEST_F(EdgeCatalogue, PeriodOverTheYearEndEndsBeforeItBegins) {
  const ShowerRecord& shower = s_.catalogue.slots[kYearEnd];
  EXPECT_TRUE(Same(shower.begin, {12, 28}));
  EXPECT_TRUE(Same(shower.end, {1, 12}));
  EXPECT_TRUE(PeriodRunsOverYearEnd(shower));
  EXPECT_FALSE(PeriodRunsOverYearEnd(s_.catalogue.slots[kSeven]));
}

// The three streams also cover a declination of zero and a negative one. A stream has a single
// radiant, kept as a drift table of one position at index 1.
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
  EXPECT_TRUE(Same(s_.catalogue.slots[41].begin, {5, 10}));
  EXPECT_TRUE(Same(s_.catalogue.slots[41].end, {6, 20}));
  EXPECT_EQ(s_.catalogue.slots[44].begin.month, 0);  // an empty slot: never active
  EXPECT_EQ(s_.catalogue.slots[44].end.month, 0);
}

// The clock (its date, its time of day, its year) and the site's zone play no part in a load: the
// same files give the same catalogue.
TEST_F(EdgeCatalogue, LoadingDependsOnTheFilesAlone) {
  // A copy, since the second load overwrites s_.catalogue and a reference would compare the
  // catalogue with itself.
  const ShowerCatalogue first = s_.catalogue;
  s_.siteConstants.timeZone = -7;
  SetClock(s_, {2031, 9, 30}, 23, 59);
  LoadShowerCatalogue(s_);
  // Runs over main and daytime slots alike, the unused ones included, so anything a load leaves
  // behind in an empty slot would show too.
  for (int slot = 1; slot <= kLastDaytimeSlot; ++slot) {
    const ShowerRecord &a = first.slots[slot], &b = s_.catalogue.slots[slot];
    EXPECT_TRUE(a.code == b.code && Same(a.begin, b.begin) && Same(a.end, b.end) &&
                Same(a.driftDate, b.driftDate) && a.driftRa == b.driftRa &&
                a.driftDec == b.driftDec)
        << slot;
  }
}

// Another year needs no reload: the dates hold in every year.
TEST_F(EdgeCatalogue, ClockMovedIntoAnotherYearListsByTheSameDates) {
  // The list is built without a load in between, from the catalogue read under a 2007 clock. 1
  // March is day 61 in 2008 and day 60 in 2007, and it is the first day of both expected periods.
  SetClock(s_, {2008, 3, 1}, 21, 0);
  BuildActiveShowerList(s_);
  ASSERT_EQ(s_.activeShowers.activeCount, 2);
  EXPECT_EQ(s_.activeShowers.entries[1], kFive);
  EXPECT_EQ(s_.activeShowers.entries[2], kNoPositions);
}

// While the daytime list is open, catalogueFile names catday.tab and savedCatalogueFile the main
// catalogue. The load must take the main slots from the saved name, so the old name is saved
// before it is overwritten.
TEST_F(EdgeCatalogue, LoadWhileTheDaytimeListIsOpenReadsTheMainCatalogueInUse) {
  s_.daytimeListOpen = 1;
  s_.savedCatalogueFile = s_.catalogueFile;
  s_.catalogueFile = "catday.tab";
  LoadShowerCatalogue(s_);
  EXPECT_EQ(s_.catalogue.mainCount, 7);
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
}

// ---- Errors ----

std::vector<std::string> FixtureLines(const std::string& name) {
  // Binary mode leaves the CR at the end of each line on every platform. The last character is cut
  // without a look at it, so the fixtures must have CR LF endings; WriteLines puts them back.
  std::ifstream stream(FixturePath("showers/" + name), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line.substr(0, line.size() - 1));  // without the CR
  }
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  // In text mode Windows would turn the LF into CR LF and so write two CRs.
  std::ofstream stream(path, std::ios::binary);
  for (const std::string& line : lines) stream << line << "\r\n";
}

// The text of the error a load throws, or "" when it loads.
std::string LoadError(ProgramState& s) {
  // Only DataError is caught; an exception of another type goes through and fails the test.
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

// Replacements of equal length leave the later columns in place, so only the named field is wrong.
// The counts 41, 14 and 17 are each one above the limit. In edge.tab the drift records start at
// l[12]; l[14] opens the seven-position record and l[15] is its second line. The shortened lines
// stop before the column named: 30 characters cannot reach column 36, nor 54 column 56.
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
    // Both files are written every time and just one is damaged, so the error cannot come from the
    // other being absent.
    for (const char* name : {"edge.tab", "catday.tab"}) {
      std::vector<std::string> lines = FixtureLines(name);
      // The std::string makes this a comparison of text; two const char pointers would be compared
      // by address.
      if (std::string(name) == c.file) c.change(lines);
      WriteLines(folder + name, lines);
    }
    ProgramState s;
    PrepareShowerState(s, folder, "edge.tab");
    SetClock(s, {2007, 5, 1}, 21, 0);
    // The whole text must match, folder included. EXPECT lets the loop go on after a mismatch, so
    // the folder is still removed and the remaining cases still run.
    EXPECT_EQ(LoadError(s), folder + c.message) << c.what;
    std::filesystem::remove_all(folder);
  }
}

TEST(CatalogueErrors, MissingFilesAreNamed) {
  const std::string folder = MakeTempFolder();
  // Only edge.tab is there. In the first load both wanted files are missing and the main catalogue
  // must be the one named; the second finds it and must then name catday.tab.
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
  // A date and time other than those of SetUp, so that a clock put back to an earlier value would
  // be noticed.
  SetClock(s_, {2007, 6, 10}, 22, 15);
  const AstroTime before = s_.astroTime;
  s_.catalogueFile = "absent.tab";
  EXPECT_THROW(LoadShowerCatalogue(s_), DataError);
  EXPECT_EQ(s_.catalogue.mainCount, 7);
  EXPECT_EQ(s_.catalogue.slots[kSeven].code, "SEV");
  EXPECT_EQ(s_.clock.day, 10);
  EXPECT_EQ(s_.clock.hour, 22);
  // Compared exactly: the failed load must leave the computed time alone, not only the clock
  // fields.
  EXPECT_EQ(s_.astroTime.mjd, before.mjd);
}

// ---- The year switch of icon 6 ----

// From the newest list (the start value) icon 6 steps to 2006, 2007 and back to 2026, loading
// each list; slot 2 holds a shower of that list only.
TEST(CatalogueSwitch, StepsThroughTheThreeYearsAndAsksForAChartRedraw) {
  ProgramState s;
  // Passes the state's own start value as the file, so the test begins from the program's default
  // list.
  PrepareShowerState(s, DataFolder(), s.catalogueFile);
  SetClock(s, {2026, 8, 12}, 21, 0);
  LoadShowerCatalogue(s);
  const struct {
    int choice;
    const char* file;
    const char* second;
  } steps[] = {{1, "cat2006.tab", "DCA"}, {2, "cat2007.tab", "ACE"}, {3, "cat2026.tab", "GUM"}};
  for (const auto& step : steps) {
    // Cleared before every step, or the flag set by the step before would satisfy the check.
    s.chartDirty = 0;
    SwitchCatalogueYear(s);
    EXPECT_EQ(s.catalogueChoice, step.choice);
    EXPECT_EQ(s.catalogueFile, step.file);
    // Slot 1 is the same shower in all three lists, so it shows a sound load but not which list
    // was read; slot 2 tells that.
    EXPECT_EQ(s.catalogue.slots[1].code, "QUA") << step.file;
    EXPECT_EQ(s.catalogue.slots[2].code, step.second) << step.file;
    EXPECT_EQ(s.chartDirty, 1) << step.file;
  }
}

TEST(CatalogueSwitch, FailedLoadKeepsTheChoice) {
  // The folder holds the 2026 list and the streams but not cat2006.tab, the next file in the
  // cycle, so the switch has to fail.
  const std::string folder = MakeTempFolder();
  for (const char* name : {"cat2026.tab", "catday.tab"}) {
    std::filesystem::copy_file(DataFolder() + name, folder + name);
  }
  ProgramState s;
  PrepareShowerState(s, folder, s.catalogueFile);
  SetClock(s, {2026, 8, 12}, 21, 0);
  LoadShowerCatalogue(s);
  EXPECT_THROW(SwitchCatalogueYear(s), DataError);
  // Choice, file name and loaded showers must still agree after the failure; a choice moved on by
  // itself would no longer describe the list in use.
  EXPECT_EQ(s.catalogueChoice, 3);
  EXPECT_EQ(s.catalogueFile, "cat2026.tab");
  EXPECT_EQ(s.catalogue.slots[2].code, "GUM");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skyrond::testing
