/*
 * Reads the tab-separated tables and the fixed-column .tab files into plain records, and does the
 * date arithmetic on them. The tables pass through one row reader that keys each cell by its
 * header name, so the order of the columns does not matter; the .tab files are taken line by line
 * and cut at fixed positions. Text that is no month, or no number where one is needed, throws, so
 * a damaged table stops a test and does not yield zeros. The date functions are pure and keep no
 * state.
 */
#include "imo_tables.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace skyrond::testing {
namespace {

// The order matters: a month's number is its index plus one.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  std::string cell;
  while (std::getline(stream, cell, separator)) cells.push_back(cell);
  // getline yields no cell after a final separator, so an empty last column is added by hand: "a",
  // tab, "b", tab gives three cells, the last one empty.
  if (!line.empty() && line.back() == separator) cells.emplace_back();
  return cells;
}

int MonthNumber(std::string_view name) {
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (kMonths[i] == name) return static_cast<int>(i) + 1;
  }
  throw std::runtime_error("not a month: " + std::string(name));
}

// "Mon DD", or "(Mon DD)" for a reference date printed in parentheses.
MonthDay ParseDate(std::string text) {
  // Drops the first and last characters: "(Jan 03)" has 8, and the 6 from index 1 are "Jan 03".
  if (!text.empty() && text.front() == '(') text = text.substr(1, text.size() - 2);
  return {MonthNumber(text.substr(0, 3)), std::stoi(text.substr(4, 2))};
}

// Rows of a datasrc table as header name -> cell.
std::vector<std::map<std::string, std::string>> ReadRows(const std::string& path) {
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(stream, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> cells = Split(line, '\t');
    // The first line that is neither empty nor a comment names the columns.
    if (header.empty()) {
      header = cells;
      continue;
    }
    std::map<std::string, std::string> row;
    // A row shorter than the header leaves its last columns out of the map; looking them up later
    // gives an empty string, which std::stof refuses by throwing.
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot open " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    // The file is read in binary, so the CR of a CR LF ending is still there and has to go.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool NotAfter(MonthDay a, MonthDay b) {
  return a.month < b.month || (a.month == b.month && a.day <= b.day);
}

}  // namespace

std::vector<ListedShower> ReadListedShowers(const std::string& tsvPath) {
  std::vector<ListedShower> showers;
  for (auto& row : ReadRows(tsvPath)) {
    // count is asked first because operator[] would insert an empty cell and hide that the table
    // has no such column.
    const std::string drift = row.count("drift") ? row["drift"] : "rates";
    showers.push_back({row["code"], ParseDate(row["begin"]), ParseDate(row["end"]),
                       ParseDate(row["max"]), std::stof(row["ra"]), std::stof(row["dec"]), drift});
  }
  return showers;
}

std::map<std::string, DriftRate> ReadDriftRates(const std::string& tsvPath) {
  std::map<std::string, DriftRate> rates;
  for (auto& row : ReadRows(tsvPath)) {
    const std::string& ra = row["ra_per_5d"];
    const std::string& dec = row["dec_per_5d"];
    // An empty cell means no drift, and std::stof would throw on it.
    rates[row["code"]] = {ra.empty() ? 0 : std::stof(ra), dec.empty() ? 0 : std::stof(dec)};
  }
  return rates;
}

std::map<std::pair<std::string, std::string>, std::vector<TrackPosition>> ReadTracks(
    const std::string& tsvPath) {
  std::map<std::pair<std::string, std::string>, std::vector<TrackPosition>> tracks;
  for (auto& row : ReadRows(tsvPath)) {
    tracks[{row["code"], row["track"]}].push_back(
        {ParseDate(row["date"]), std::stof(row["ra"]), std::stof(row["dec"])});
  }
  return tracks;
}

std::vector<DriftRecordHead> ReadDriftRecordHeads(const std::string& tabPath) {
  const std::vector<std::string> lines = ReadLines(tabPath);
  const int showers = std::stoi(lines.at(0));
  std::vector<DriftRecordHead> heads;
  // Skips the count line, one line for each shower and four more lines. With 7 showers the first
  // drift record is at index 12, the file's 13th line.
  std::size_t i = 1 + static_cast<std::size_t>(showers) + 4;
  for (int n = 0; n < showers; ++n) {
    const std::string& line = lines.at(i);
    // The day is raised by one without carrying into the next month: "Dec 31" gives month 12, day
    // 32. DayNumber accepts that, since the day enters its sum linearly, and makes it 1 January.
    DriftRecordHead head{line.substr(0, 3),
                         std::stoi(line.substr(4, 2)),
                         {MonthNumber(line.substr(7, 3)), std::stoi(line.substr(11, 2)) + 1}};
    heads.push_back(head);
    // A line holds six positions, so a record takes one line up to 6, two up to 12 and three
    // beyond; this steps to the next record's first line.
    i += 1 + static_cast<std::size_t>(head.count > 6) + static_cast<std::size_t>(head.count > 12);
  }
  return heads;
}

// The days-from-civil and civil-from-days algorithms of H. Hinnant.
int DayNumber(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  year -= month <= 2;
  // Integer division cuts toward zero, so negative years are shifted first to round down to their
  // 400-year era.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = year - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01
  // itself: era 4, year 369 of it, day 306, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

CivilDate DateOfDayNumber(int days) {
  days += 719468;
  const int era = (days >= 0 ? days : days - 146096) / 146097;
  const int doe = days - era * 146097;
  // Takes the leap days out of the day count before dividing by 365, so that the last day of a
  // leap year does not fall into the next year.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  // Month 0 is March here: 0..9 become March to December, 10 and 11 January and February, for
  // which the next line adds the year back.
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (month <= 2), month, day};
}

bool PeriodHolds(const ListedShower& shower, MonthDay date, bool yearEndAllowed) {
  if (!NotAfter(shower.begin, shower.end)) {
    // A wrapped period is two pieces, so either test is enough: 5 January is in Dec 28-Jan 12 by
    // the second one. Where wrapping is not allowed, such a period holds no date at all.
    return yearEndAllowed && (NotAfter(shower.begin, date) || NotAfter(date, shower.end));
  }
  return NotAfter(shower.begin, date) && NotAfter(date, shower.end);
}

}  // namespace skyrond::testing
