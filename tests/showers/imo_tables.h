// The IMO shower tables of datasrc/showers/, read independently of the program, and the calendar
// arithmetic the tests need to compare dates.
#pragma once

#include <map>
#include <string>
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

// One row of cat2006.tsv, cat2007.tsv or catday.tsv: activity period, maximum, radiant there.
struct ListedShower {
  std::string code;
  MonthDay begin, end, maximum;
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

// Days since 1970-01-01 (proleptic Gregorian); day 0 of a month is the last day of the one before.
int DayNumber(int year, int month, int day);
CivilDate DateOfDayNumber(int days);

// Whether the period of a shower holds the date; a period whose end comes before its begin runs
// over the year end, which only main showers may do.
bool PeriodHolds(const ListedShower& shower, MonthDay date, bool yearEndAllowed);

}  // namespace skyrond::testing
