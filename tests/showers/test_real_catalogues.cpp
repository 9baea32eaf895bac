// The committed catalogues against the IMO tables they were built from (datasrc/showers/, read
// independently): for every day of the year the active list is the showers whose IMO activity
// period holds that day; a drift table built from the drift rates gives the radiant at maximum
// moved by the rates on each of its dates; one resampled from a radiant track (the 2026 list)
// passes every date of that track within 1 degree, also across both year ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "astro/angles.h"
#include "imo_tables.h"
#include "shower_state.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/radiants.h"
#include "showers/shower_at_instant.h"
#include "test_paths.h"
#include "ui/active_list_panel.h"

namespace skyrond::testing {
namespace {

struct CatalogueYear {
  int year;
  const char* tabFile;
  const char* tsvFile;
  int hour = 21;  // the clock's time of day, when loading and on every day tested
  int minute = 0;
};

void PrintTo(const CatalogueYear& c, std::ostream* os) {
  *os << c.tabFile << " at " << c.hour << ":" << c.minute;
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

// Great-circle distance of two positions, degrees.
double SkyDistance(double ra1, double dec1, double ra2, double dec2) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  const double cos = std::sin(dec1 * kRad) * std::sin(dec2 * kRad) +
                     std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * std::cos((ra1 - ra2) * kRad);
  return std::acos(std::min(1.0, std::max(-1.0, cos))) / kRad;
}

bool RunsOverYearEnd(const ListedShower& shower) {
  const MonthDay b = shower.begin, e = shower.end;
  return e.month < b.month || (e.month == b.month && e.day < b.day);
}

class RealCatalogue : public ::testing::TestWithParam<CatalogueYear> {
 protected:
  void SetUp() override {
    year_ = GetParam().year;
    hour_ = GetParam().hour;
    minute_ = GetParam().minute;
    PrepareShowerState(s_, DataFolder(), GetParam().tabFile);
    SetClock(s_, {year_, 1, 1}, hour_, minute_);
    LoadShowerCatalogue(s_);
    main_ = ReadListedShowers(DatasrcPath(GetParam().tsvFile));
    daytime_ = ReadListedShowers(DatasrcPath("catday.tsv"));
  }

  std::vector<std::string> ExpectedActive(MonthDay date) const {
    std::vector<std::string> codes;
    for (const auto& shower : main_) {
      if (PeriodHolds(shower, date, true)) codes.push_back(shower.code);
    }
    // A daytime stream that the main list holds too is listed from the main list alone.
    for (const auto& stream : daytime_) {
      const bool inMain = std::any_of(main_.begin(), main_.end(),
                                      [&](const ListedShower& m) { return m.code == stream.code; });
      if (!inMain && PeriodHolds(stream, date, false)) codes.push_back(stream.code);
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
  int year_ = 0, hour_ = 0, minute_ = 0;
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

// The side panel shows a name from column 2 and the code from column 21: as shown (a symbol code
// as one blank, a shower over the year end as stored) every name leaves column 21 blank.
TEST_P(RealCatalogue, ShownNamesLeaveABlankBeforeTheCode) {
  for (int slot = 1; slot <= s_.catalogue.mainCount; ++slot) {
    const ShowerRecord& shower = s_.catalogue.slots[slot];
    const std::string shown =
        PeriodRunsOverYearEnd(shower) ? shower.name : ShowSymbolCodes(shower.name).text;
    EXPECT_LE(shown.find_last_not_of(' ') + 1, 19u) << shower.code << " \"" << shown << "\"";
  }
}

TEST_P(RealCatalogue, ActiveListOnEveryDayIsTheShowersWhoseImoPeriodHoldsIt) {
  for (int day = DayNumber(year_, 1, 1); day < DayNumber(year_ + 1, 1, 1); ++day) {
    const CivilDate date = DateOfDayNumber(day);
    SetClock(s_, date, hour_, minute_);
    BuildActiveShowerList(s_);
    const std::vector<std::string> expected = ExpectedActive({date.month, date.day});
    ASSERT_LE(expected.size(), static_cast<std::size_t>(kMaxActive)) << DateText(date);
    EXPECT_EQ(ListedCodes(), expected) << DateText(date);
  }
}

TEST_P(RealCatalogue, RateTableOnEveryDateIsTheRadiantAtMaximumMovedByTheRates) {
  const auto heads = ReadDriftRecordHeads(DataFolder() + GetParam().tabFile);
  const auto rates = ReadDriftRates(DatasrcPath("drift-rates.tsv"));
  ASSERT_EQ(heads.size(), main_.size());
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    ASSERT_EQ(heads[i].code, shower.code);
    if (shower.drift != "rates") continue;
    const DriftRate rate = rates.at(shower.code);
    const int maximum = DayNumber(year_, shower.maximum.month, shower.maximum.day);
    const int first = DayNumber(year_, heads[i].first.month, heads[i].first.day);
    for (int k = 0; k < heads[i].count; ++k) {
      const int day = first + 5 * k;
      ASSERT_EQ((day - maximum) % 5, 0) << shower.code << ": positions not anchored on the max";
      const float steps = static_cast<float>(day - maximum) / 5;
      SetClock(s_, DateOfDayNumber(day), hour_, minute_);
      ListOnly(s_, static_cast<int>(i) + 1);
      ComputeRadiants(s_);
      const std::string where = shower.code + " on " + DateText(DateOfDayNumber(day));
      EXPECT_NEAR(RaDifference(RadiantRaDeg(s_, 1), shower.ra + steps * rate.ra), 0, 1) << where;
      EXPECT_NEAR(RadiantDecDeg(s_, 1), shower.dec + steps * rate.dec, 1) << where;
    }
  }
}

// Positions 5 days apart, one on the maximum, from the last step on or before the first day of
// activity to the first step on or after the last day; a table cannot start before Jan 1 (its
// date is a day of the year of its positions).
TEST_P(RealCatalogue, RateTablesAnchorOnTheMaximumAndCoverTheActivity) {
  const auto heads = ReadDriftRecordHeads(DataFolder() + GetParam().tabFile);
  const auto rates = ReadDriftRates(DatasrcPath("drift-rates.tsv"));
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    if (shower.drift != "rates") continue;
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

// The 2026 list also just after midnight, when the universal date is the day before.
INSTANTIATE_TEST_SUITE_P(EveryYear, RealCatalogue,
                         ::testing::Values(CatalogueYear{2006, "cat2006.tab", "cat2006.tsv"},
                                           CatalogueYear{2007, "cat2007.tab", "cat2007.tsv"},
                                           CatalogueYear{2026, "cat2026.tab", "cat2026.tsv"},
                                           CatalogueYear{2026, "cat2026.tab", "cat2026.tsv", 0,
                                                         30}),
                         [](const auto& info) {
                           return std::to_string(info.param.year) + "_at_" +
                                  std::to_string(info.param.hour) + "h" +
                                  std::to_string(info.param.minute);
                         });

// ---- Drift tables resampled from radiant tracks: the 2026 list ----

using Tracks = std::map<std::pair<std::string, std::string>, std::vector<TrackPosition>>;

class TrackTables : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareShowerState(s_, DataFolder(), "cat2026.tab");
    SetClock(s_, {2026, 1, 1}, 21, 0);
    LoadShowerCatalogue(s_);
    main_ = ReadListedShowers(DatasrcPath("cat2026.tsv"));
    tracks_ = ReadTracks(DatasrcPath("cat2026-tracks.tsv"));
    heads_ = ReadDriftRecordHeads(DataFolder() + "cat2026.tab");
    ASSERT_EQ(heads_.size(), main_.size());
  }

  const std::vector<TrackPosition>& UsedTrack(const ListedShower& shower) const {
    return tracks_.at({shower.code, shower.drift});
  }

  // Days of a date in the season of a shower whose period ends in the year after `year`.
  static int SeasonDay(const ListedShower& shower, int year, MonthDay date) {
    const bool nextYear = RunsOverYearEnd(shower) && date.month <= 6;
    return DayNumber(year + nextYear, date.month, date.day);
  }

  // The track linearly interpolated to a day; only inside the track's span.
  static std::pair<double, double> TrackOn(const ListedShower& shower, int year,
                                           const std::vector<TrackPosition>& track, int day) {
    std::vector<std::pair<int, const TrackPosition*>> points;
    for (const TrackPosition& p : track) points.push_back({SeasonDay(shower, year, p.date), &p});
    std::sort(points.begin(), points.end());
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      const auto [d0, p0] = points[k];
      const auto [d1, p1] = points[k + 1];
      if (day < d0 || day > d1) continue;
      const double f = static_cast<double>(day - d0) / (d1 - d0);
      return {p0->ra + f * RaDifference(p1->ra, p0->ra), p0->dec + f * (p1->dec - p0->dec)};
    }
    ADD_FAILURE() << shower.code << ": day " << day << " outside the track";
    return {0, 0};
  }

  ProgramState s_;
  std::vector<ListedShower> main_;
  Tracks tracks_;
  std::vector<DriftRecordHead> heads_;
};

TEST_F(TrackTables, EveryDateOfTheUsedTrackGivesItsPositionWithinOneDegree) {
  int used = 0;
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    if (shower.drift == "rates") continue;
    ++used;
    for (const TrackPosition& p : UsedTrack(shower)) {
      const CivilDate date{2026, p.date.month, p.date.day};
      SetClock(s_, date, 21, 0);
      ListOnly(s_, static_cast<int>(i) + 1);
      ComputeRadiants(s_);
      EXPECT_LT(SkyDistance(RadiantRaDeg(s_, 1), RadiantDecDeg(s_, 1), p.ra, p.dec), 1.0)
          << shower.code << " on " << DateText(date);
    }
  }
  EXPECT_GT(used, 0);
}

// The positions run from the last step on or before the first day of activity (or the track's
// first date, when earlier) to the first step on or after the last day (or the track's last
// date); a track of one position gives that one position.
TEST_F(TrackTables, TablesCoverTheActivityAndTheTrack) {
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    if (shower.drift == "rates") continue;
    const std::vector<TrackPosition>& track = UsedTrack(shower);
    if (track.size() == 1) {
      EXPECT_EQ(heads_[i].count, 1) << shower.code;
      continue;
    }
    int start = SeasonDay(shower, 2026, shower.begin);
    int stop = SeasonDay(shower, 2026, shower.end);
    for (const TrackPosition& p : track) {
      start = std::min(start, SeasonDay(shower, 2026, p.date));
      stop = std::max(stop, SeasonDay(shower, 2026, p.date));
    }
    const int first = SeasonDay(shower, 2026, heads_[i].first);
    const int last = first + 5 * (heads_[i].count - 1);
    EXPECT_LE(heads_[i].count, 16) << shower.code;
    EXPECT_TRUE(first <= start && first + 5 > start) << shower.code;
    EXPECT_TRUE(last >= stop && last - 5 < stop) << shower.code;
  }
}

// QUA and COM run over the year end. On every day of December and January around the ends of
// 2025 and of 2026 (the catalogue loaded once), such a shower is listed exactly
// on the days of its period, with a radiant; inside its track's span the radiant is within
// 1 degree of the track, and from one day to the next it moves less than 2 degrees.
TEST_F(TrackTables, ShowersOverTheYearEndKeepTheirRadiantAcrossBothYearEnds) {
  int checked = 0;
  for (std::size_t i = 0; i < main_.size(); ++i) {
    const ListedShower& shower = main_[i];
    if (!RunsOverYearEnd(shower)) continue;
    ASSERT_NE(shower.drift, "rates") << shower.code;
    ++checked;
    const std::vector<TrackPosition>& track = UsedTrack(shower);
    const int slot = static_cast<int>(i) + 1;
    for (int year : {2025, 2026}) {
      int trackStart = SeasonDay(shower, year, track.front().date);
      int trackStop = trackStart;
      for (const TrackPosition& p : track) {
        trackStart = std::min(trackStart, SeasonDay(shower, year, p.date));
        trackStop = std::max(trackStop, SeasonDay(shower, year, p.date));
      }
      bool listedDayBefore = false;
      std::pair<double, double> previous{0, 0};
      for (int day = DayNumber(year, 12, 1); day <= DayNumber(year + 1, 1, 31); ++day) {
        const CivilDate date = DateOfDayNumber(day);
        const std::string where = shower.code + " on " + DateText(date);
        SetClock(s_, date, 21, 0);
        BuildActiveShowerList(s_);
        int entry = 0;
        for (int e = 1; e <= static_cast<int>(s_.activeShowers.activeCount); ++e) {
          if (s_.activeShowers.entries[e] == slot) entry = e;
        }
        ASSERT_EQ(entry != 0, PeriodHolds(shower, {date.month, date.day}, true)) << where;
        if (entry == 0) {
          listedDayBefore = false;
          continue;
        }
        ComputeRadiants(s_);
        ASSERT_TRUE(s_.radiants.known[entry]) << where;
        const std::pair<double, double> radiant{RadiantRaDeg(s_, entry), RadiantDecDeg(s_, entry)};
        if (day >= trackStart && day <= trackStop) {
          const auto [ra, dec] = TrackOn(shower, year, track, day);
          EXPECT_LT(SkyDistance(radiant.first, radiant.second, ra, dec), 1.0) << where;
        }
        if (listedDayBefore) {
          EXPECT_LT(SkyDistance(radiant.first, radiant.second, previous.first, previous.second),
                    2.0)
              << where;
        }
        listedDayBefore = true;
        previous = radiant;
      }
    }
  }
  EXPECT_EQ(checked, 2);
}

// Hour by hour from 1 December to 15 February, in a common and a leap year and in zones west and
// east, the radiants of QUA and COM (whose table runs to 1 February) move less than 0.1 degree an
// hour: no jump at the year end, at the end of January or at a table's end.
TEST_F(TrackTables, RadiantsRunOnHourByHourAcrossTheYearEndIntoFebruary) {
  for (const char* code : {"QUA", "COM"}) {
    int slot = 0;
    for (int i = 1; i <= s_.catalogue.mainCount; ++i) {
      if (s_.catalogue.slots[i].code == code) slot = i;
    }
    ASSERT_NE(slot, 0) << code;
    const ShowerRecord& shower = s_.catalogue.slots[slot];
    for (int year : {2026, 2027}) {
      for (float zone : {-7.0f, 1.0f, 10.0f}) {
        const Instant start = LocalInstant({year, 12, 1}, 0, zone);
        Equatorial previous = *RadiantAt(shower, start, zone);
        for (int hour = 1; hour <= 24 * 76; ++hour) {
          const Equatorial now = *RadiantAt(shower, HoursAfter(start, hour), zone);
          ASSERT_LT(SkyDistance(RadToDeg(now.ra), RadToDeg(now.dec), RadToDeg(previous.ra),
                                RadToDeg(previous.dec)),
                    0.1)
              << code << " " << year << " zone " << zone << " hour " << hour;
          previous = now;
        }
      }
    }
  }
}

}  // namespace
}  // namespace skyrond::testing
