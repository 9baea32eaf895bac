// skyrond report lists the same active showers, with the same radiants, as the program shows
// for that date, time and site; Greek symbol codes are spelled out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "astro/angles.h"
#include "core/startup.h"
#include "platform/script_input.h"
#include "showers/shower_names.h"
#include "test_paths.h"
#include "ui/night_report.h"

namespace skyrond {
namespace {

// The JSON report for one date at 21:00 on site 0. A failed run is recorded as a test failure with
// the report's error text, but the output is still returned, so the caller's own checks run too.
std::string ReportJson(const std::string& date) {
  std::ostringstream out, err;
  EXPECT_EQ(RunNightReport({"--date", date, "--time", "21:00", "--site", "0", "--data",
                            testing::DataFolder(), "--json"},
                           out, err),
            0)
      << err.str();
  return out.str();
}

// The text of the shower entries of the report's "showers" array, one per entry.
std::vector<std::string> ShowerEntries(const std::string& json) {
  // The entries are cut out by plain text search, not by a JSON parser. The array is taken to end
  // at the first ']', and an entry at the first '}' after its '{'. An entry that holds an inner
  // object is therefore cut off where that object ends, and the fields the tests look up must come
  // before that.
  std::vector<std::string> entries;
  std::size_t at = json.find("\"showers\": [");
  EXPECT_NE(at, std::string::npos);
  const std::size_t end = json.find(']', at);
  while ((at = json.find('{', at)) != std::string::npos && at < end) {
    const std::size_t close = json.find('}', at);
    entries.push_back(json.substr(at, close - at + 1));
    at = close;
  }
  return entries;
}

double NumberAfter(const std::string& entry, const std::string& key) {
  const std::size_t at = entry.find("\"" + key + "\": ");
  EXPECT_NE(at, std::string::npos) << key << " in " << entry;
  // The 4 covers the two quotes, the colon and the blank: for "slot" the number starts 8
  // characters after the opening quote. stod stops by itself at the comma behind the number.
  return std::stod(entry.substr(at + key.size() + 4));
}

class ReportShowers : public ::testing::TestWithParam<const char*> {};

// Starts the program in this process and runs the report for the same date, then compares the two
// entry by entry, in order.
TEST_P(ReportShowers, MatchTheProgramsActiveListAndRadiants) {
  const std::string date = GetParam();
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("");
  s->input = &input;
  // The date must be written with leading zeros, as the parts are cut at fixed places:
  // "2007-08-12" gives 2007, 8 and 12.
  std::array<int, 3> ymd{std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                         std::stoi(date.substr(8, 2))};
  StartProgram(*s, StartOptions{testing::DataFolder(), ymd});

  const std::string json = ReportJson(date);
  // No catalogue is asked for, so the 2026 list is expected even for the dates in 2007.
  EXPECT_NE(json.find("\"catalogue\": \"cat2026.tab\""), std::string::npos);
  const std::vector<std::string> entries = ShowerEntries(json);
  // The loop below uses the report's index to read the program's lists, so it must not start when
  // the counts differ.
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(s->activeShowers.activeCount)) << json;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The program's lists count from 1, the report's entries from 0.
    const int e = static_cast<int>(i) + 1;
    const ShowerRecord& shower = s->catalogue.slots[s->activeShowers.entries[e]];
    const std::string& entry = entries[i];
    EXPECT_NE(entry.find("\"code\": \"" + shower.code + "\""), std::string::npos) << entry;
    EXPECT_NE(entry.find("\"name\": \"" + SpelledShowerName(shower.name) + "\""), std::string::npos)
        << entry;
    EXPECT_EQ(NumberAfter(entry, "slot"), s->activeShowers.entries[e]);
    double ra = RadToDeg(s->radiants.ra[e]);
    // Brings the right ascension into 0 up to 360 degrees, the range expected of the report: -10
    // becomes -10 + 360 = 350.
    ra -= 360 * std::floor(ra / 360);
    EXPECT_NEAR(NumberAfter(entry, "ra_deg"), ra, 1e-3) << entry;
    EXPECT_NEAR(NumberAfter(entry, "dec_deg"), RadToDeg(s->radiants.dec[e]), 1e-3) << entry;
    const double alt = NumberAfter(entry, "altitude_deg");
    EXPECT_GE(alt, -90);
    EXPECT_LE(alt, 90);
  }
  ExitProgram(*s);
}

// Each date runs as a test of its own with a fresh program state. From 2026-12-30 the coming
// maximum of the Quadrantids lies in the next year.
INSTANTIATE_TEST_SUITE_P(Dates, ReportShowers,
                         ::testing::Values("2007-08-12", "2007-01-03", "2007-12-14", "2007-06-30",
                                           "2007-03-10", "2026-01-05", "2026-12-05", "2026-12-30"));

TEST(ReportShowers, PerseidsNightListsThemWithTheirRadiantAboveTheHorizonAtMidnight) {
  std::ostringstream out, err;
  ASSERT_EQ(RunNightReport({"--date", "2007-08-13", "--time", "00:00", "--site", "0", "--data",
                            testing::DataFolder(), "--json"},
                           out, err),
            0);
  const std::vector<std::string> entries = ShowerEntries(out.str());
  // Without this flag a report that leaves out the Perseids would pass, because the checks in the
  // loop would never run.
  bool found = false;
  for (const std::string& entry : entries) {
    if (entry.find("\"code\": \"PER\"") == std::string::npos) continue;
    found = true;
    // The tolerances leave room for the radiant's drift across the sky from night to night.
    EXPECT_NEAR(NumberAfter(entry, "ra_deg"), 46, 3);
    EXPECT_NEAR(NumberAfter(entry, "dec_deg"), 58, 2);
    EXPECT_GT(NumberAfter(entry, "altitude_deg"), 20);
  }
  EXPECT_TRUE(found) << out.str();
}

struct NameCase {
  const char* stored;
  const char* spelled;
};

// Stored names are padded with blanks to 20 characters, and the spelled name drops the padding. A
// code is the letter's place in the Greek alphabet, as in 04 for delta, and may stand inside the
// name. The last case has numbers that are no codes and must stay as they are.
TEST(ShowerNames, SymbolCodesAreSpelledOut) {
  const NameCase cases[] = {
      {"01-Centaurids       ", "alpha-Centaurids"},
      {"Southern 04-Aquarids", "Southern delta-Aquarids"},
      {"22-Orionids         ", "chi-Orionids"},
      {"Perseids            ", "Perseids"},
      {"Shower 30 and 9     ", "Shower 30 and 9"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(SpelledShowerName(c.stored), c.spelled);
}

}  // namespace
}  // namespace skyrond
