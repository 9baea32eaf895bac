/*
 * Turns the rows of a rates export into typed records, each tied to the site of its session. The
 * header is resolved to column numbers first; a row reader then checks each row in a fixed order
 * and returns either a fault or a filled record. Faulty rows are counted by reason, or end the
 * reading with an error under strict. The sessions have to be read beforehand, because a row takes
 * its site from them.
 */
#include "showers/vmdb_rates.h"

#include <cctype>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "astro/supported_dates.h"
#include "core/data_error.h"
#include "showers/vmdb_fields.h"

namespace skyrond {
namespace {

// These values index both kNeededNames and the header's columns, so the two lists must keep the
// same order; a new column goes into both.
enum Needed { kUser, kSession, kStart, kEnd, kTeff, kF, kLm, kShower, kNumber };

constexpr std::string_view kNeededNames[] = {
    "User ID", "Obs Session ID", "Start Date", "End Date", "Teff", "F", "Lm", "Shower", "Number"};

// The number of exactly `width` digits at text[from], or -1.
int Digits(const std::string& text, std::size_t from, std::size_t width) {
  // The caller must make sure that the text reaches from + width, as no length is tested here.
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "YYYY-MM-DD HH:MM:SS" of a day of the supported dates.
std::optional<Instant> DateTimeField(const std::string& text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // A month, day, hour, minute or second that is not all digits arrives as -1 and fails its lower
  // limit.
  if (!IsSupportedYear(static_cast<float>(date.year)) || date.month < 1 || date.month > 12 ||
      date.day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59) {
    return std::nullopt;
  }
  // A day beyond its month's end turns into a day of the next month.
  const double jd0 = JulianDay0(date);
  // Converting back exposes such a day: 2023-02-30 comes back as 2 March, so the month differs and
  // the text is refused.
  const CalendarDate back = CalendarDateOf(jd0);
  if (back.month != date.month || back.day != date.day) return std::nullopt;
  return Instant{jd0, hour + minute / 60.0 + second / 3600.0};
}

struct Fault {
  RateSkip reason;
  RowFault where;
};

// One row read, or why it cannot be used: the first reason in the order of RateSkip, and within
// one reason the first column in the order of kNeededNames.
class RateRowReader {
 public:
  RateRowReader(const VmdbHeader& header, const VmdbSessions& sessions)
      : header_(header), sessions_(sessions) {}

  // Writes into rate as it goes, so after a fault the record may be partly filled and must not be
  // used. The order of the checks decides which reason a row with several faults counts under.
  std::optional<Fault> Read(const std::vector<std::string>& fields, VmdbRate& rate) {
    fields_ = &fields;
    for (int n = kUser; n <= kNumber; ++n) {
      if (Field(n).empty()) return At(RateSkip::kMissingField, n, "the field is empty");
    }
    const std::pair<int, float*> numbers[] = {
        {kTeff, &rate.teffHours}, {kF, &rate.f}, {kLm, &rate.lm}};
    for (const auto& [n, value] : numbers) {
      const std::optional<double> number = DecimalField(Field(n));
      if (!number) return At(RateSkip::kNotANumber, n, Quoted(n) + " is not a number");
      *value = static_cast<float>(*number);
    }
    const std::optional<int> meteors = CountField(Field(kNumber));
    if (!meteors) return At(RateSkip::kNotANumber, kNumber, Quoted(kNumber) + " is not a count");
    rate.meteors = *meteors;
    const std::pair<int, Instant*> dates[] = {{kStart, &rate.start}, {kEnd, &rate.end}};
    for (const auto& [n, value] : dates) {
      const std::optional<Instant> t = DateTimeField(Field(n));
      if (!t) {
        return At(
            RateSkip::kBadDate, n,
            Quoted(n) + " is not a date and time YYYY-MM-DD HH:MM:SS from " + SupportedDatesText());
      }
      *value = *t;
    }
    // Equal times pass: only an end strictly before the start is refused.
    if (JulianDayOf(rate.end) < JulianDayOf(rate.start)) {
      return At(RateSkip::kEndBeforeStart, kEnd,
                "the interval ends (" + Field(kEnd) + ") before it starts (" + Field(kStart) + ")");
    }
    const auto site = sessions_.sites.find(Field(kSession));
    if (site == sessions_.sites.end()) {
      return At(RateSkip::kUnknownSession, kSession,
                "session " + Field(kSession) + " is not among the readable sessions");
    }
    rate.site = site->second;
    if (!(rate.teffHours > 0 && rate.teffHours <= 24)) {
      return At(RateSkip::kTeffRange, kTeff,
                Quoted(kTeff) + " is not above 0 and at most 24 hours");
    }
    if (rate.f < 1) return At(RateSkip::kFRange, kF, Quoted(kF) + " is below 1");
    if (rate.lm < 0 || rate.lm > 8)
      return At(RateSkip::kLmRange, kLm, Quoted(kLm) + " is outside 0..8");
    rate.shower = Field(kShower);
    // toupper is undefined for negative values other than EOF, which a plain char outside ASCII
    // may be, hence the cast to unsigned char.
    for (char& c : rate.shower) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Reached only by usable rows, so a user whose rows are all refused takes no number.
    rate.observer = Observer(Field(kUser));
    return std::nullopt;
  }

 private:
  const std::string& Field(int needed) const { return FieldOf(*fields_, header_.columns[needed]); }
  std::string Quoted(int needed) const { return "'" + Field(needed) + "'"; }
  Fault At(RateSkip reason, int needed, std::string problem) const {
    return {reason, {header_.columns[needed], std::move(problem)}};
  }
  int Observer(const std::string& user) {
    // The size is taken before the insertion, so the first user gets 0 and the next new one 1; a
    // known user keeps the number given earlier.
    return observers_.try_emplace(user, static_cast<int>(observers_.size())).first->second;
  }

  // Held by reference: the header and the sessions must outlive the reader.
  const VmdbHeader& header_;
  const VmdbSessions& sessions_;
  const std::vector<std::string>* fields_ = nullptr;
  std::unordered_map<std::string, int> observers_;
};

}  // namespace

const std::array<std::string_view, kRateSkipCount>& RateSkipNames() {
  static constexpr std::array<std::string_view, kRateSkipCount> kNames = {
      "missing_field",   "not_a_number", "bad_date", "end_before_start",
      "unknown_session", "teff_range",   "f_range",  "lm_range"};
  return kNames;
}

VmdbRates ReadVmdbRates(const std::string& path, std::string_view text,
                        const VmdbSessions& sessions, bool strict) {
  SemicolonTable table(text);
  const VmdbHeader header = ReadHeaderColumns(
      path, "rates", table,
      std::vector<std::string_view>(std::begin(kNeededNames), std::end(kNeededNames)));
  RateRowReader reader(header, sessions);
  VmdbRates rates;
  std::vector<std::string> fields;
  // One record serves all rows; it is copied out only after a read without fault, which has set
  // every field anew.
  VmdbRate rate;
  while (table.NextRow(fields)) {
    ++rates.read;
    rate.line = table.RowLine();
    const std::optional<Fault> fault = reader.Read(fields, rate);
    if (!fault) {
      rates.rows.push_back(rate);
    } else if (strict) {
      throw DataError(RowFaultText(path, table.RowLine(), header, fault->where));
    } else {
      ++rates.skipped[static_cast<int>(fault->reason)];
    }
  }
  return rates;
}

}  // namespace skyrond
