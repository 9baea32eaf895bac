// The IMO shower tables of datasrc/showers/, read independently of the program, and the calendar
// arithmetic the tests need to compare dates.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skyrond::testing {

struct MonthDay {
  int month = 0;
  int day = 0;
};

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// One row of cat2006.tsv, cat2007.tsv, cat2026.tsv or catday.tsv: activity period, maximum,
// radiant there, and where the drift table comes from ("rates" for the tables without a drift
// column; "table6" or "vmdb" for a track of cat2026-tracks.tsv).
struct ListedShower {
  std::string code;
  MonthDay begin, end, maximum;
  float ra = 0, dec = 0;  // degrees
  std::string drift;
};

// One position of a radiant track of cat2026-tracks.tsv.
struct TrackPosition {
  MonthDay date;
  float ra = 0, dec = 0;  // degrees
};

struct DriftRate {
  float ra = 0, dec = 0;  // degrees per 5 days
};

// The first position of a drift record in a .tab file: its count and date (the day after the
// date the record stores).
struct DriftRecordHead {
  std::string code;
  int count = 0;
  MonthDay first;
};

std::vector<ListedShower> ReadListedShowers(const std::string& tsvPath);
std::map<std::string, DriftRate> ReadDriftRates(const std::string& tsvPath);
std::vector<DriftRecordHead> ReadDriftRecordHeads(const std::string& tabPath);
// The positions of each (code, track name), in file order.
std::map<std::pair<std::string, std::string>, std::vector<TrackPosition>> ReadTracks(
    const std::string& tsvPath);

// Days since 1970-01-01 (proleptic Gregorian); day 0 of a month is the last day of the one before.
int DayNumber(int year, int month, int day);
CivilDate DateOfDayNumber(int days);

// Whether the period of a shower holds the date; a period whose end comes before its begin runs
// over the year end, which only main showers may do.
bool PeriodHolds(const ListedShower& shower, MonthDay date, bool yearEndAllowed);

}  // namespace skyrond::testing
