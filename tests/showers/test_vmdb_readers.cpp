// The readers of the Visual Meteor Database's rates and sessions exports: the columns found by
// name, every reason a row cannot be used (the first one counting), the sessions a rate refers
// to, and the errors of --strict and of a file of another form.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "data/scratch_files.h"
#include "showers/vmdb_rates.h"
#include "showers/vmdb_sessions.h"

namespace skyrond {
namespace {

using testing::ErrorOf;

// RatesText writes its header and RateRow its fields in this order, so it also fixes the column
// numbers in the strict errors, counted from 1: Obs Session ID is 3, Teff 8, Number 13. Moving a
// name here changes those messages.
const std::vector<std::string> kRateColumns = {
    "Rate ID", "User ID", "Obs Session ID", "Start Date", "End Date", "Ra", "Decl", "Teff",
    "F",       "Lm",      "Shower",         "Method",     "Number"};

// Only sessions 10 and 11 exist, which is why the tests use 99 for a session that is not known.
// The two sites differ in hemisphere, so a rate joined to the wrong session shows in its latitude.
const std::string kSessions =
    "Session ID;Observer ID;Actual Observer Name;Latitude;Longitude;Elevation;City;Country\n"
    "10;7;A. Observer;48.5;17.25;500;Modra;Slovakia\n"
    "11;8;B. Observer;-33.9;151.2;30;Sydney;Australia\n";

// A rate row that every reader takes, with some fields changed.
std::string RateRow(const std::map<std::string, std::string>& changes = {}) {
  std::map<std::string, std::string> row = {{"Rate ID", "1"},
                                            {"User ID", "7"},
                                            {"Obs Session ID", "10"},
                                            {"Start Date", "2024-08-12 23:00:00"},
                                            {"End Date", "2024-08-13 00:00:00"},
                                            {"Ra", ""},
                                            {"Decl", ""},
                                            {"Teff", "1.00"},
                                            {"F", "1.05"},
                                            {"Lm", "6.2"},
                                            {"Shower", "PER"},
                                            {"Method", "Visual"},
                                            {"Number", "12"}};
  // A column name that is not in kRateColumns lands in the map but is never written out, so a
  // misspelt change leaves the row as it was.
  for (const auto& [column, value] : changes) row[column] = value;
  std::string text;
  // The loop runs over kRateColumns because the map iterates in alphabetical order, which would
  // not match the header.
  for (const std::string& column : kRateColumns) text += row[column] + ";";
  // Each field was followed by a semicolon; the last one becomes the line end, giving 13 fields
  // with 12 separators.
  text.back() = '\n';
  return text;
}

std::string RatesText(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& column : kRateColumns) text += (text.empty() ? "" : ";") + column;
  text += "\n";
  for (const std::string& row : rows) text += row;
  return text;
}

// The sessions are read without strict even when the rates are strict, so an error that comes out
// of here belongs to the rates.
VmdbRates ReadRates(const std::vector<std::string>& rows, bool strict = false) {
  const VmdbSessions sessions = ReadVmdbSessions("sessions.csv", kSessions, false);
  return ReadVmdbRates("rates.csv", RatesText(rows), sessions, strict);
}

// The reason a one-row file counts its row under; "" when the row is used.
std::string ReasonOf(const std::string& row) {
  // With a single row, at most one counter can be 1, and its index also picks the name in
  // RateSkipNames.
  const VmdbRates rates = ReadRates({row});
  for (int reason = 0; reason < kRateSkipCount; ++reason) {
    if (rates.skipped[reason] == 1) return std::string(RateSkipNames()[reason]);
  }
  // No reason is called "lost", so a row that is neither kept nor counted fails whichever outcome
  // a case expects.
  return rates.rows.size() == 1 ? "" : "lost";
}

TEST(VmdbRates, ReadsTheFieldsOfAUsableRow) {
  const VmdbRates rates = ReadRates({RateRow({{"Shower", " per "}}), RateRow({{"User ID", "9"}}),
                                     RateRow({{"Obs Session ID", "11"}})});
  ASSERT_EQ(rates.rows.size(), 3u);
  const VmdbRate& r = rates.rows[0];
  EXPECT_EQ(r.line, 2);
  // The start, 23:00 on August 12, is one hour before that midnight, hence 1/24 of a day less. The
  // fraction has no exact binary form, so this comparison allows rounding, while the end at
  // midnight is compared exactly.
  EXPECT_DOUBLE_EQ(JulianDayOf(r.start), 2460535.5 - 1.0 / 24);  // 2024-08-13 0h UT is JD 2460535.5
  EXPECT_EQ(JulianDayOf(r.end), 2460535.5);
  EXPECT_FLOAT_EQ(r.teffHours, 1);
  EXPECT_FLOAT_EQ(r.f, 1.05f);
  EXPECT_FLOAT_EQ(r.lm, 6.2f);
  EXPECT_EQ(r.meteors, 12);
  // The row gave " per ": the code is trimmed and put in capitals.
  EXPECT_EQ(r.shower, "PER");
  EXPECT_FLOAT_EQ(r.site.latitudeDeg, 48.5f);
  EXPECT_FLOAT_EQ(r.site.longitudeDeg, 17.25f);
  // Observers are numbered from 0 as their User IDs first appear: 7 gets 0 and 9 gets 1. The third
  // row is user 7 again and stays 0, although its session 11 lists observer 8.
  EXPECT_EQ(rates.rows[1].observer, 1);
  EXPECT_EQ(rates.rows[2].observer, 0);
  EXPECT_FLOAT_EQ(rates.rows[2].site.latitudeDeg, -33.9f);
}

// Rows with two faults pin the order of the checks: an empty field or a bad number comes before a
// bad date, a bad date before an unknown session, a reversed interval before the Teff range, an
// unknown session before the F range, Teff before F, and F before Lm. Reordering the checks in the
// reader changes these counts.
TEST(VmdbRates, CountsARowUnderTheFirstReasonThatApplies) {
  const struct {
    std::map<std::string, std::string> changes;
    const char* reason;
  } cases[] = {
      {{}, ""},
      {{{"Ra", ""}, {"Decl", ""}, {"Rate ID", ""}, {"Method", ""}}, ""},  // not needed
      {{{"Teff", "24"}, {"F", "1"}, {"Lm", "0"}, {"Number", "0"}}, ""},   // the ends of the ranges
      {{{"Lm", "8"}, {"Start Date", "2024-08-13 00:00:00"}}, ""},  // an interval of no length
      {{{"Shower", "SPO"}}, ""},                                   // other showers are read as well
      {{{"User ID", ""}}, "missing_field"},
      {{{"Obs Session ID", ""}}, "missing_field"},
      {{{"Shower", " "}}, "missing_field"},
      {{{"Number", ""}, {"Start Date", "yesterday"}}, "missing_field"},
      {{{"Teff", "one"}}, "not_a_number"},
      {{{"F", "1,05"}}, "not_a_number"},
      {{{"Lm", "inf"}}, "not_a_number"},
      {{{"Number", "2.5"}}, "not_a_number"},
      {{{"Number", "-1"}}, "not_a_number"},
      {{{"Teff", "x"}, {"Start Date", "yesterday"}}, "not_a_number"},
      {{{"Start Date", "2024-08-12"}}, "bad_date"},
      {{{"Start Date", "2024-08-12T23:00:00"}}, "bad_date"},
      {{{"Start Date", "2023-02-29 23:00:00"}}, "bad_date"},
      {{{"End Date", "2024-08-13 24:00:00"}}, "bad_date"},
      {{{"Start Date", "1899-12-31 23:00:00"}}, "bad_date"},
      {{{"End Date", "2024-08-13 00:00:60"}, {"Obs Session ID", "99"}}, "bad_date"},
      {{{"End Date", "2024-08-12 22:59:59"}}, "end_before_start"},
      {{{"End Date", "2024-08-12 22:00:00"}, {"Teff", "30"}}, "end_before_start"},
      {{{"Obs Session ID", "99"}}, "unknown_session"},
      {{{"Obs Session ID", "99"}, {"F", "0.5"}}, "unknown_session"},
      {{{"Teff", "0"}}, "teff_range"},
      {{{"Teff", "24.01"}, {"F", "0.5"}}, "teff_range"},
      {{{"Teff", "-1"}}, "teff_range"},
      {{{"F", "0.99"}, {"Lm", "9"}}, "f_range"},
      {{{"Lm", "8.1"}}, "lm_range"},
      {{{"Lm", "-0.5"}}, "lm_range"},
  };
  for (const auto& c : cases) {
    std::string described;
    // The changed fields go into the failure message, since the cases have no names of their own.
    for (const auto& [column, value] : c.changes) described += column + "='" + value + "' ";
    EXPECT_EQ(ReasonOf(RateRow(c.changes)), c.reason) << described;
  }
}

TEST(VmdbRates, EveryRowIsReadOrSkippedOnce) {
  const VmdbRates rates =
      ReadRates({RateRow(), RateRow({{"Teff", "x"}}), "\n", RateRow({{"Lm", "9"}}), ";;;\n",
                 RateRow({{"Shower", "SPO"}})});
  EXPECT_EQ(rates.read, 5);  // the blank line is no row; ";;;" is one, with empty fields
  int skipped = 0;
  for (int count : rates.skipped) skipped += count;
  // Teff "x", Lm "9" and the row of empty fields are skipped; with the two rows kept that makes
  // the 5 read.
  EXPECT_EQ(skipped, 3);
  EXPECT_EQ(rates.rows.size(), 2u);
  EXPECT_EQ(rates.skipped[static_cast<int>(RateSkip::kMissingField)], 1);
}

TEST(VmdbRates, FindsColumnsByNameInAnyOrder) {
  // The header starts with a UTF-8 byte order mark and has padded names, mixed case, CRLF line
  // ends and an extra Note column, while Rate ID, Ra, Decl and Method are absent. The space after
  // the mark also ends the last hex escape; a letter from a to f there would be taken into it.
  const std::string text =
      "\xEF\xBB\xBF number ;SHOWER;lm;f;teff;end date;start date;obs session id;user id;Note\r\n"
      "5;GEM;6.5;1;0.5;2024-12-14 01:30:00;2024-12-14 01:00:00;11;3;clear\r\n";
  const VmdbRates rates =
      ReadVmdbRates("r.csv", text, ReadVmdbSessions("s.csv", kSessions, false), false);
  ASSERT_EQ(rates.rows.size(), 1u);
  EXPECT_EQ(rates.rows[0].shower, "GEM");
  EXPECT_EQ(rates.rows[0].meteors, 5);
  EXPECT_FLOAT_EQ(rates.rows[0].teffHours, 0.5f);
  EXPECT_DOUBLE_EQ(JulianDayOf(rates.rows[0].start), 2460658.5 + 1.0 / 24);
}

TEST(VmdbRates, StrictMakesTheFirstUnusableRowAnErrorNamingLineAndColumn) {
  const struct {
    std::vector<std::string> rows;
    const char* error;
  } cases[] = {
      {{RateRow(), RateRow({{"Teff", "25"}}), RateRow({{"F", "0"}})},
       "rates.csv: line 3, column 8 (Teff): '25' is not above 0 and at most 24 hours"},
      {{RateRow({{"Method", "\"Visual\ncount\""}}), RateRow({{"Obs Session ID", "99"}})},
       "rates.csv: line 4, column 3 (Obs Session ID): session 99 is not among the readable "
       "sessions"},
      {{RateRow({{"End Date", "2024-08-12 22:00:00"}})},
       "rates.csv: line 2, column 5 (End Date): the interval ends (2024-08-12 22:00:00) before it "
       "starts (2024-08-12 23:00:00)"},
      {{"1;7;10\n"}, "rates.csv: line 2, column 4 (Start Date): the field is empty"},
      {{RateRow({{"Number", "many"}})},
       "rates.csv: line 2, column 13 (Number): 'many' is not a "
       "count"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { ReadRates(c.rows, true); }), c.error);
  // A shower other than the Perseids is no fault, so strict accepts the file and ErrorOf gives an
  // empty text.
  EXPECT_EQ(ErrorOf([&] { ReadRates({RateRow(), RateRow({{"Shower", "SPO"}})}, true); }), "");
}

TEST(VmdbFiles, AFileOfAnotherFormNamesTheMissingColumns) {
  const VmdbSessions sessions = ReadVmdbSessions("s.csv", kSessions, false);
  EXPECT_EQ(ErrorOf([&] { ReadVmdbRates("s.csv", kSessions, sessions, false); }),
            "s.csv: not a rates file of the Visual Meteor Database: the header row has no column "
            "User ID, Obs Session ID, Start Date, End Date, Teff, F, Lm, Shower, Number");
  // The message lists the full set of needed columns, even though User ID, Teff and F are present
  // here.
  EXPECT_EQ(ErrorOf([&] { ReadVmdbRates("r.csv", "User ID,Teff,F\n7,1,1\n", sessions, false); }),
            "r.csv: not a rates file of the Visual Meteor Database: the header row has no column "
            "User ID, Obs Session ID, Start Date, End Date, Teff, F, Lm, Shower, Number");
  // Names are matched whole: the rates' "Obs Session ID" does not pass for "Session ID".
  EXPECT_EQ(ErrorOf([&] { ReadVmdbSessions("r.csv", RatesText({RateRow()}), false); }),
            "r.csv: not a sessions file of the Visual Meteor Database: the header row has no "
            "column Session ID, Latitude, Longitude");
  // An empty text has its own wording, "no header row", ahead of the same list of columns.
  EXPECT_EQ(ErrorOf([&] { ReadVmdbSessions("empty.csv", "", false); }),
            "empty.csv: not a sessions file of the Visual Meteor Database: no header row, no "
            "column Session ID, Latitude, Longitude");
}

TEST(VmdbSessions, ASessionRowThatCannotBeReadMakesItsRatesUnknown) {
  const std::string text =
      "Session ID;Latitude;Longitude;Submitter ID;Submitted by\n"
      "1;48.5;17.25;3;X\n"
      "2;95;17.25;3;X\n"   // no latitude
      "3;48.5;;3;X\n"      // no longitude
      "4;48.5;east;3;X\n"  // not a number
      "1;10;10;3;X\n"      // given already
      "5;-30;200;3;X\n"    // east longitude above 180
      "6;-90;-180;3;X\n";  // the ends of the ranges
  const VmdbSessions sessions = ReadVmdbSessions("s.csv", text, false);
  EXPECT_EQ(sessions.read, 7);
  // Skipped are sessions 2, 3 and 4 and the second row of session 1, which leaves the sites of 1,
  // 5 and 6.
  EXPECT_EQ(sessions.skipped, 4);
  ASSERT_EQ(sessions.sites.size(), 3u);
  // The first row of a repeated session stays in force: 48.5, not the 10 of the later one.
  EXPECT_FLOAT_EQ(sessions.sites.at("1").latitudeDeg, 48.5f);
  // East longitudes up to 360 are accepted and brought into -180..180: 200 - 360 = -160.
  EXPECT_FLOAT_EQ(sessions.sites.at("5").longitudeDeg, -160);
  EXPECT_FLOAT_EQ(sessions.sites.at("6").longitudeDeg, -180);
  const VmdbRates rates = ReadVmdbRates(
      "r.csv", RatesText({RateRow({{"Obs Session ID", "1"}}), RateRow({{"Obs Session ID", "2"}})}),
      sessions, false);
  EXPECT_EQ(rates.rows.size(), 1u);
  // Session 2 is in the file, but its latitude of 95 left it without a site, so its rate counts as
  // if the session were not listed.
  EXPECT_EQ(rates.skipped[static_cast<int>(RateSkip::kUnknownSession)], 1);

  const struct {
    std::string row;
    const char* error;
  } strictCases[] = {
      {"2;95;17.25\n", "s.csv: line 3, column 2 (Latitude): '95' is outside -90..90 degrees"},
      {"2;45;-181\n", "s.csv: line 3, column 3 (Longitude): '-181' is outside -180..360 degrees"},
      {"2;;\n", "s.csv: line 3, column 2 (Latitude): the field is empty"},
      {"1;45;10\n", "s.csv: line 3, column 1 (Session ID): session 1 is given on line 2 already"},
  };
  for (const auto& c : strictCases) {
    EXPECT_EQ(ErrorOf([&] {
                ReadVmdbSessions("s.csv", "Session ID;Latitude;Longitude\n1;48;17\n" + c.row, true);
              }),
              c.error);
  }
}

}  // namespace
}  // namespace skyrond
