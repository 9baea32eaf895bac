// The rates export of the IMO's Visual Meteor Database: the meteors counted in each observing
// interval, shower by shower.
//
// Given: the bytes of the file (semicolon-separated with a header row, data/semicolon_table.h),
// whose columns are found by name: User ID, Obs Session ID, Start Date and End Date (universal
// time, "YYYY-MM-DD HH:MM:SS"), Teff (the effective observing time, hours), F (the correction
// for the field of view obscured by clouds, 1 or more), Lm (the limiting magnitude), Shower (the
// IMO code, or another word such as SPO for sporadic meteors) and Number (the meteors counted)
// are needed; Rate ID, Ra and Decl (the field centre, often empty), Method and any other column
// are not used. And the sessions of the sessions export, by which a row's Obs Session ID gives
// its site.
// Returned: VmdbRates: every row that can be used for some shower, and for the others the
// reason why not.
//
// A row that cannot be used counts under the first of these reasons that applies: a needed field
// is empty (kMissingField); Teff, F or Lm is not a number, or Number not a count (kNotANumber); a
// date is not of the form or not a day of the calendar from 1900-01-01 to 2100-12-31 (kBadDate);
// the interval ends before it starts (kEndBeforeStart); the session is not among the readable ones
// (kUnknownSession); Teff is not above 0 and at most 24 hours (kTeffRange: an interval without
// observing time would divide by zero); F is below 1 (kFRange); Lm lies outside 0..8 (kLmRange).
// With `strict`, the first such row is a DataError instead.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/instant.h"
#include "showers/vmdb_sessions.h"

namespace skyrond {

enum class RateSkip {
  kMissingField,
  kNotANumber,
  kBadDate,
  kEndBeforeStart,
  kUnknownSession,
  kTeffRange,
  kFRange,
  kLmRange,
};
constexpr int kRateSkipCount = 8;

// The names of the reasons in that order, as the outputs give them: "missing_field",
// "not_a_number", "bad_date", "end_before_start", "unknown_session", "teff_range", "f_range",
// "lm_range".
const std::array<std::string_view, kRateSkipCount>& RateSkipNames();

struct VmdbRate {
  int line = 0;        // the line of the file on which the row starts
  int observer = 0;    // the User ID, numbered 0, 1, ... in the order of first appearance
  VmdbSite site;       // of the session
  Instant start, end;  // universal time
  float teffHours = 0;
  float f = 1;
  float lm = 0;
  int meteors = 0;
  std::string shower;  // the Shower field in capitals
};

struct VmdbRates {
  std::vector<VmdbRate> rows;                 // the usable rows, in the file's order
  int read = 0;                               // the data rows of the file
  std::array<int, kRateSkipCount> skipped{};  // by RateSkip
};

// Throws DataError "<path>: not a rates file ..." for a header without the needed columns, and
// with `strict` "<path>: line 12, column 8 (Teff): Teff 25 is outside 0..24 hours".
VmdbRates ReadVmdbRates(const std::string& path, std::string_view text,
                        const VmdbSessions& sessions, bool strict);

}  // namespace skyrond
