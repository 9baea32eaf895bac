// The committed catalogues against the IMO tables they were built from (datasrc/showers/, read
// independently): for every day of the year the active list is the showers whose IMO activity
// period holds that day, and on every date of a drift table the radiant is that table position.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "imo_tables.h"
#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/radiants.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

struct CatalogueYear {
  int year;
  const char* tabFile;
  const char* tsvFile;
};

void PrintTo(const CatalogueYear& c, std::ostream* os) {
  *os << c.tabFile;
}

std::string DatasrcPath(const std::string& name) {
  return SourceDir() + "/datasrc/showers/" + name;
}

std::string DateText(CivilDate d) {
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// Difference of two right ascensions in degrees, in -180..180 (the drift may run past 360).
float RaDifference(float a, float b) {
  return std::remainder(a - b, 360.0f);
}

class RealCatalogue : public ::testing::TestWithParam<CatalogueYear> {
 protected:
  void SetUp() override {
    year_ = GetParam().year;
    PrepareShowerState(s_, DataFolder(), GetParam().tabFile);
    SetClock(s_, {year_, 1, 1}, 21, 0);
    LoadShowerCatalogue(s_);
    main_ = ReadListedShowers(DatasrcPath(GetParam().tsvFile));
    daytime_ = ReadListedShowers(DatasrcPath("catday.tsv"));
  }

  std::vector<std::string> ExpectedActive(MonthDay date) const {
    std::vector<std::string> codes;
    for (const auto& shower : main_) {
      if (PeriodHolds(shower, date, true)) codes.push_back(shower.code);
    }
    for (const auto& stream : daytime_) {
      if (PeriodHolds(stream, date, false)) codes.push_back(stream.code);
    }
    return codes;
  }

  std::vector<std::string> ListedCodes() const {
    std::vector<std::string> codes;
    for (int e = 1; e <= static_cast<int>(s_.activeShowers.activeCount); ++e) {
      codes.push_back(s_.catalogue.slots[s_.activeShowers.entries[e]].code);
    }
    return codes;
  }

  ProgramState s_;
  int year_ = 0;
  std::vector<ListedShower> main_, daytime_;
};

TEST_P(RealCatalogue, HoldsTheListedShowersAndStreamsInOrder) {
  ASSERT_EQ(s_.catalogue.mainCount, static_cast<int>(main_.size()));
  for (std::size_t i = 0; i < main_.size(); ++i) {
    EXPECT_EQ(s_.catalogue.slots[i + 1].code, main_[i].code) << "slot " << i + 1;
  }
  for (std::size_t i = 0; i < daytime_.size(); ++i) {
    const ShowerRecord& stream = s_.catalogue.slots[41 + i];
    EXPECT_EQ(stream.code, daytime_[i].code);
    EXPECT_EQ(stream.driftCount, 1);
    EXPECT_EQ(stream.driftRa[1], daytime_[i].ra);
    EXPECT_EQ(stream.driftDec[1], daytime_[i].dec);
  }
  EXPECT_TRUE(s_.catalogue.slots[41 + daytime_.size()].code.empty());
}

TEST_P(RealCatalogue, ActiveListOnEveryDayIsTheShowersWhoseImoPeriodHoldsIt) {
  for (int day = DayNumber(year_, 1, 1); day < DayNumber(year_ + 1, 1, 1); ++day) {
    const CivilDate date = DateOfDayNumber(day);
    SetClock(s_, date, 21, 0);
    BuildActiveShowerList(s_);
    const std::vector<std::string> expected = ExpectedActive({date.month, date.day});
    ASSERT_LE(expected.size(), static_cast<std::size_t>(kMaxActive)) << DateText(date);
    EXPECT_EQ(ListedCodes(), expected) << DateText(date);
  }
}

TEST_P(RealCatalogue, RadiantOnEveryDriftTableDateIsThatPosition) {
  const auto heads = ReadDriftRecordHeads(DataFolder() + GetParam().tabFile);
  const auto rates = ReadDriftRates(DatasrcPath("drift-rates.tsv"));
  ASSERT_EQ(heads.size(), main_.size());
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    ASSERT_EQ(heads[i].code, shower.code);
    const DriftRate rate = rates.at(shower.code);
    const int maximum = DayNumber(year_, shower.maximum.month, shower.maximum.day);
    const int first = DayNumber(year_, heads[i].first.month, heads[i].first.day);
    for (int k = 0; k < heads[i].count; ++k) {
      const int day = first + 5 * k;
      ASSERT_EQ((day - maximum) % 5, 0) << shower.code << ": positions not anchored on the max";
      const float steps = static_cast<float>(day - maximum) / 5;
      SetClock(s_, DateOfDayNumber(day), 21, 0);
      ListOnly(s_, static_cast<int>(i) + 1);
      ComputeRadiants(s_);
      const std::string where = shower.code + " on " + DateText(DateOfDayNumber(day));
      EXPECT_NEAR(RaDifference(RadiantRaDeg(s_, 1), shower.ra + steps * rate.ra), 0, 1) << where;
      EXPECT_NEAR(RadiantDecDeg(s_, 1), shower.dec + steps * rate.dec, 1) << where;
    }
  }
}

// Positions 5 days apart, one on the maximum, from the last step on or before the first day of
// activity to the first step on or after the last day; a table cannot start before Jan 1 (the
// loader puts it into the clock's year).
TEST_P(RealCatalogue, DriftTablesAnchorOnTheMaximumAndCoverTheActivity) {
  const auto heads = ReadDriftRecordHeads(DataFolder() + GetParam().tabFile);
  const auto rates = ReadDriftRates(DatasrcPath("drift-rates.tsv"));
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    const DriftRate rate = rates.at(shower.code);
    const int first = DayNumber(year_, heads[i].first.month, heads[i].first.day);
    const int last = first + 5 * (heads[i].count - 1);
    const int maximum = DayNumber(year_, shower.maximum.month, shower.maximum.day);
    if (rate.ra == 0 && rate.dec == 0) {
      EXPECT_EQ(heads[i].count, 1) << shower.code;
      EXPECT_EQ(first, maximum) << shower.code;
      continue;
    }
    EXPECT_LE(heads[i].count, 16) << shower.code;
    EXPECT_TRUE(first <= maximum && maximum <= last) << shower.code;
    const int begin = DayNumber(year_, shower.begin.month, shower.begin.day);
    const int end = DayNumber(year_, shower.end.month, shower.end.day);
    const bool startsWithYear = first - 5 < DayNumber(year_, 1, 1);
    EXPECT_TRUE((first <= begin && first + 5 > begin) || startsWithYear) << shower.code;
    EXPECT_TRUE(last >= end && last - 5 < end) << shower.code;
  }
}

INSTANTIATE_TEST_SUITE_P(BothYears, RealCatalogue,
                         ::testing::Values(CatalogueYear{2006, "cat2006.tab", "cat2006.tsv"},
                                           CatalogueYear{2007, "cat2007.tab", "cat2007.tsv"}),
                         [](const auto& info) { return std::to_string(info.param.year); });

}  // namespace
}  // namespace skyrond::testing
