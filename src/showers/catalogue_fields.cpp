#include "showers/catalogue_fields.h"

#include <cmath>
#include <optional>

#include "core/data_error.h"
#include "data/leading_number.h"
#include "data/text_items.h"
#include "data/value_range.h"

namespace skyrond {
namespace {

// Days of each month in any year: a date without a year may be 29 February.
constexpr int kDaysInMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr ValueRange kSolarLongitudeRange{0, 360};
constexpr ValueRange kDriftRaRange{0, 720};
constexpr ValueRange kRadiantRaRange{0, 360};
constexpr ValueRange kDecDegreesRange{-90, 90};
constexpr ValueRange kDriftCountRange{0, kMaxDriftPositions};
constexpr ValueRange kVelocityRange{10, 75};  // km/s: the slowest and fastest meteors
constexpr ValueRange kPopulationIndexRange{1, 5};
constexpr ValueRange kZhrRange{0, 1000};

// The lines of a file the reader has accepted, one text item each, counted from 1.
class CheckedLines {
 public:
  CheckedLines(const std::string& path, const MonthNameTable& months)
      : path_(path), months_(months), reader_(path) {}

  int Count() {
    line_ = 1;
    const int count = static_cast<int>(reader_.ReadNumberItem());
    if (!reader_.AtEnd()) reader_.ReadTextItem();
    return count;
  }

  void Next() {
    ++line_;
    text_ = reader_.ReadTextItem();
  }

  // A whole number in the columns, within range.
  int Whole(int first, int last, const std::string& field, ValueRange range) const {
    const float value = NumberWithin(first, last, field, range);
    if (value != std::floor(value)) Fail(first, last, field, Shown(first, last) + " is not whole");
    return static_cast<int>(value);
  }

  float NumberWithin(int first, int last, const std::string& field, ValueRange range) const {
    return NumberIn(Columns(first, last), first, last, field, range, "a number");
  }

  // A column the lists may leave blank (no value known), else a number within range.
  void BlankOrNumberWithin(int first, int last, const std::string& field, ValueRange range) const {
    if (!Shown(first, last).empty()) NumberWithin(first, last, field, range);
  }

  // The ZHR column: blank, "var" (variable) or a number within range, which may carry a ">" in
  // front (a lower bound, ">15").
  void ZhrWithin(int first, int last, const std::string& field, ValueRange range) const {
    const std::string text = Shown(first, last);
    if (text.empty() || text == "var") return;
    NumberIn(text[0] == '>' ? text.substr(1) : text, first, last, field, range,
             "a number, \">\" and a number, \"var\" or blank");
  }

  // The month named in monthColumn..+2 and the day in the dayFirst..dayLast columns, from
  // firstDay to the month's last day.
  void Date(int monthColumn, int dayFirst, int dayLast, const std::string& what,
            int firstDay = 1) const {
    const int month = Month(monthColumn, "the month of " + what);
    const std::string field = "the day of " + what;
    const int day = Whole(dayFirst, dayLast, field, {-99, 999});
    if (day < firstDay || day > kDaysInMonth[month]) {
      Fail(dayFirst, dayLast, field,
           std::to_string(day) + " is not a day of " + months_[month] + " (" +
               std::to_string(firstDay) + ".." + std::to_string(kDaysInMonth[month]) + ")");
    }
  }

 private:
  // The number that `text`, taken from the columns first..last, holds.
  float NumberIn(const std::string& text, int first, int last, const std::string& field,
                 ValueRange range, const std::string& wanted) const {
    const std::optional<LeadingNumberParse> number = ParseNumberText(text);
    if (!number || number->outOfRange) {
      Fail(first, last, field, "\"" + Columns(first, last) + "\" is not " + wanted);
    }
    if (!range.Holds(number->value)) {
      Fail(first, last, field, Shown(first, last) + " is not within " + range.Text());
    }
    return number->value;
  }

  int Month(int column, const std::string& field) const {
    const std::string text = Columns(column, column + 2);
    for (int m = 1; m <= 12; ++m) {
      if (text == months_[m]) return m;
    }
    Fail(column, column + 2, field, "\"" + text + "\" is not a month name");
  }

  // The number as the columns hold it, without the blanks around it; "" for blank columns.
  std::string Shown(int first, int last) const {
    const std::string text = Columns(first, last);
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  }

  std::string Columns(int first, int last) const {
    if (static_cast<int>(text_.size()) < first) return "";
    return text_.substr(first - 1, last - first + 1);
  }

  [[noreturn]] void Fail(int first, int last, const std::string& field,
                         const std::string& problem) const {
    throw DataError(path_ + ": line " + std::to_string(line_) + ": columns " +
                    std::to_string(first) + "-" + std::to_string(last) + " (" + field +
                    "): " + problem);
  }

  std::string path_;
  const MonthNameTable& months_;
  TextItemReader reader_;
  std::string text_;
  int line_ = 0;
};

void CheckDriftRecord(CheckedLines& lines) {
  lines.Next();
  const int count = lines.Whole(5, 6, "the number of positions", kDriftCountRange);
  // The day before a first position on the 1st is day 0 of that month.
  lines.Date(8, 12, 13, "the day before the first position", 0);
  for (int k = 1; k <= count; ++k) {
    if (k == kPositionsPerLine + 1 || k == 2 * kPositionsPerLine + 1) lines.Next();
    const int c = DriftPositionColumn(k);
    const std::string of = " of position " + std::to_string(k);
    lines.Whole(c, c + 2, "the right ascension" + of, kDriftRaRange);
    lines.Whole(c + 4, c + 6, "the declination" + of, kDecDegreesRange);
  }
}

}  // namespace

int DriftPositionColumn(int k) {
  if (k <= kPositionsPerLine) return 16 + 9 * (k - 1);
  const int lineStart = k <= 2 * kPositionsPerLine ? 7 : 13;
  return 1 + 9 * (k - lineStart);
}

void CheckMainCatalogueFields(const std::string& path, const MonthNameTable& monthNames) {
  CheckedLines lines(path, monthNames);
  const int count = lines.Count();
  for (int i = 1; i <= count; ++i) {
    lines.Next();
    lines.Date(25, 29, 30, "the start of activity");
    lines.Date(32, 36, 37, "the end of activity");
    lines.Date(39, 42, 44, "the maximum");
    lines.NumberWithin(46, 51, "the solar longitude of the maximum", kSolarLongitudeRange);
    lines.NumberWithin(53, 55, "the right ascension of the radiant at the maximum",
                       kRadiantRaRange);
    lines.NumberWithin(57, 59, "the declination of the radiant at the maximum", kDecDegreesRange);
    lines.BlankOrNumberWithin(61, 62, "the velocity v in km/s", kVelocityRange);
    lines.BlankOrNumberWithin(64, 66, "the population index r", kPopulationIndexRange);
    lines.ZhrWithin(68, 70, "the ZHR", kZhrRange);
  }
  for (int i = 0; i < kHeadingLines; ++i) lines.Next();
  for (int i = 1; i <= count; ++i) CheckDriftRecord(lines);
}

void CheckDaytimeStreamFields(const std::string& path, const MonthNameTable& monthNames) {
  CheckedLines lines(path, monthNames);
  const int count = lines.Count();
  for (int i = 1; i <= count; ++i) {
    lines.Next();
    lines.Date(24, 28, 29, "the start of activity");
    lines.Date(31, 35, 36, "the end of activity");
    lines.Whole(52, 54, "the right ascension of the radiant", kRadiantRaRange);
    lines.Whole(56, 58, "the declination of the radiant", kDecDegreesRange);
  }
}

}  // namespace skyrond
