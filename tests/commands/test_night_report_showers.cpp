// skyrond report lists the same active showers, with the same radiants, as the program shows
// for that date, time and site, at any instant; Greek symbol codes are spelled out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/clock.h"
#include "commands/night_state.h"
#include "commands/report_command.h"
#include "platform/script_input.h"
#include "program/batch_session.h"
#include "program/startup.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/shower_names.h"
#include "test_paths.h"
#include "ui/recompute_pass.h"

namespace skyrond {
namespace {

// Runs the report command in-process at site 0 and parses what it prints. The exit code check is
// an EXPECT, so a failed run still reaches parse, which throws on empty output and fails the
// calling test as well; the streamed err text then tells why the command refused.
nlohmann::json ReportJson(const std::string& date, const std::string& time = "21:00",
                          const std::string& catalogue = "2026") {
  std::ostringstream out, err;
  EXPECT_EQ(RunNightReport({"--date", date, "--time", time, "--site", "0", "--data",
                            testing::DataFolder(), "--catalogue", catalogue, "--json"},
                           out, err),
            0)
      << err.str();
  return nlohmann::json::parse(out.str());
}

class ReportShowers : public ::testing::TestWithParam<const char*> {};

// Starts the program and the report separately for one date and compares their lists position by
// position, so order counts as well as membership.
TEST_P(ReportShowers, MatchTheProgramsActiveListAndRadiants) {
  const std::string date = GetParam();
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("");
  // The state keeps a bare pointer to input, so input has to stay in scope as long as the program
  // runs.
  s->input = &input;
  // The offsets rely on zero-padded dates: "2007-08-12" gives 2007, 8 and 12, and stoi reads "08"
  // as decimal.
  std::array<int, 3> ymd{std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                         std::stoi(date.substr(8, 2))};
  // No time is passed here, while ReportJson asks for 21:00. The two agree because the start hour
  // is 21, which TodayComesFromTheClockSource checks.
  StartProgram(*s, StartOptions{testing::DataFolder(), ymd});

  const nlohmann::json json = ReportJson(date);
  EXPECT_EQ(json["catalogue"], "cat2026.tab");
  const nlohmann::json& entries = json["showers"];
  // Fatal on purpose: with unequal counts the loop below would read list places past the active
  // ones.
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(s->activeShowers.activeCount)) << json;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The program's active list counts from 1 and the JSON array from 0, so entries[0] is compared
    // with place 1.
    const int e = static_cast<int>(i) + 1;
    // Two indices are in play: the active list holds a catalogue slot at place e, while the
    // radiants are stored by the place e itself, not by the slot.
    const ShowerRecord& shower = s->catalogue.slots[s->activeShowers.entries[e]];
    const nlohmann::json& entry = entries[i];
    EXPECT_EQ(entry["code"], shower.code) << entry;
    EXPECT_EQ(entry["name"], SpelledShowerName(shower.name)) << entry;
    EXPECT_EQ(entry["slot"], s->activeShowers.entries[e]);
    double ra = RadToDeg(s->radiants.ra[e]);
    // Brings the right ascension into 0 to 360 degrees before comparing: -10 has floor(-10/360) =
    // -1 and becomes 350, and 370 becomes 10.
    ra -= 360 * std::floor(ra / 360);
    EXPECT_NEAR(entry["ra_deg"].get<double>(), ra, 1e-3) << entry;
    EXPECT_NEAR(entry["dec_deg"].get<double>(), RadToDeg(s->radiants.dec[e]), 1e-3) << entry;
    const double alt = entry["altitude_deg"].get<double>();
    EXPECT_GE(alt, -90);
    EXPECT_LE(alt, 90);
  }
}

// The 2007 dates also run with the 2026 list, ReportJson's default. Several dates lie near the
// turn of the year, where activity periods can run from December into January.
INSTANTIATE_TEST_SUITE_P(Dates, ReportShowers,
                         ::testing::Values("2007-08-12", "2007-01-03", "2007-12-14", "2007-06-30",
                                           "2007-03-10", "2026-01-05", "2026-12-05", "2026-12-30"));

// Filled by position in the test below, so the order of the members matters.
struct ClockInstant {
  int year, month, day, hour, minute, site, catalogueChoice;
};

std::string Describe(const ClockInstant& c) {
  return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
         " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + " site " +
         std::to_string(c.site) + " list " + std::to_string(c.catalogueChoice);
}

// The screen (which the sheet draws from) and the night of report and zhr list the showers by
// one rule, from the clock's date: at the instants where they once differed (2007-05-28 23:59
// with the 2007 list, ETA; 2012-10-02 21:36 at site 2 with the 2026 list, ORI) and at 300 more,
// with the screen's clock stepped there, its site and list changed on the way.
TEST(ReportShowers, TheScreenAndTheBatchCommandsListTheSameShowersAtAnyInstant) {
  // List choice 2 is the 2007 list and 3 the 2026 one, as the two instants named above show.
  std::vector<ClockInstant> instants = {{2007, 5, 28, 23, 59, 0, 2}, {2012, 10, 2, 21, 36, 2, 3}};
  // The fixed seed makes a failure repeatable with the same standard library; the mapping done by
  // uniform_int_distribution may differ between libraries.
  std::mt19937 random(20070528);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  for (int n = 0; n < 300; ++n) {
    // Both limits of pick are inclusive, and 28 is the last day that exists in every month. Braces
    // evaluate their items from left to right, so the draws are consumed in a fixed order.
    instants.push_back({pick(1950, 2050), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59),
                        pick(0, 4), pick(1, 3)});
  }
  // One screen state goes through the instants in turn, so anything left over from the previous
  // site, list or date would show as a difference from the fresh batch session.
  auto screen = std::make_unique<ProgramState>();
  ScriptInput input("");
  screen->input = &input;
  StartProgram(*screen, StartOptions{testing::DataFolder()});
  for (const ClockInstant& c : instants) {
    screen->site = screen->siteList.sites[c.site];
    DeriveSiteConstants(*screen);
    // The catalogue is read again just when the choice changes; otherwise the loaded list is
    // carried over to the next instant.
    if (screen->catalogueChoice != c.catalogueChoice) {
      ChooseCatalogue(*screen, c.catalogueChoice);
      LoadShowerCatalogue(*screen);
    }
    // The clock takes day, month, year, hour, minute, unlike ClockInstant, which starts with the
    // year. A float holds these whole numbers exactly.
    screen->clock = {static_cast<float>(c.day), static_cast<float>(c.month),
                     static_cast<float>(c.year), static_cast<float>(c.hour),
                     static_cast<float>(c.minute)};
    // Must come after site, list and clock are set, since the list compared below is the one this
    // pass leaves in the state.
    RecomputeAndRedraw(*screen);

    NightOptions o;
    o.date = {c.year, c.month, c.day};
    o.time = {c.hour, c.minute};
    o.site = c.site;
    o.catalogueChoice = c.catalogueChoice;
    o.dataFolder = testing::DataFolder();
    BatchSession night(StartOptionsOf(o, StartFor::kNight));
    EXPECT_EQ(ListedCodes(*screen), ListedCodes(night.State())) << Describe(c);
  }
}

// Without a date, "today" is the clock source's, for the screen and for the night of report and
// zhr alike (a fixed moment here, noon UTC on 2026-08-12).
TEST(ReportShowers, TodayComesFromTheClockSource) {
  // Makes local time equal UTC for the process; tzset has the C library take up the new value. In
  // a zone twelve or more hours ahead, noon UTC would already be 13 August in local time.
  setenv("TZ", "UTC", 1);
  tzset();
  auto fixed = [] {
    // 2440587.5 is the Julian date of 1970-01-01 0h, so the difference is 20677 days; times 86400,
    // plus 43200 seconds for noon, it gives 1786536000.
    return static_cast<std::time_t>((JulianDay0(2026, 8, 12) - 2440587.5) * 86400 + 43200);
  };
  auto screen = std::make_unique<ProgramState>();
  ScriptInput input("");
  screen->input = &input;
  StartOptions start{testing::DataFolder()};
  start.now = fixed;
  StartProgram(*screen, start);
  NightOptions o;
  o.dataFolder = testing::DataFolder();
  o.now = fixed;
  BatchSession night(StartOptionsOf(o, StartFor::kNight));
  for (const ProgramState* s : {screen.get(), &night.State()}) {
    EXPECT_EQ(s->clock.year, 2026);
    EXPECT_EQ(s->clock.month, 8);
    EXPECT_EQ(s->clock.day, 12);
    // The source says 12:00, yet both clocks start at 21: the source supplies the date, not the
    // hour.
    EXPECT_EQ(s->clock.hour, 21);
  }
}

// Midnight belongs to the date it opens, so 2007-08-13 00:00 is the middle of the night of 12 to
// 13 August.
TEST(ReportShowers, PerseidsNightListsThemWithTheirRadiantAboveTheHorizonAtMidnight) {
  const nlohmann::json json = ReportJson("2007-08-13", "00:00");
  bool found = false;
  for (const nlohmann::json& entry : json["showers"]) {
    if (entry["code"] != "PER") continue;
    found = true;
    EXPECT_NEAR(entry["ra_deg"].get<double>(), 46, 3);
    EXPECT_NEAR(entry["dec_deg"].get<double>(), 58, 2);
    EXPECT_GT(entry["altitude_deg"].get<double>(), 20);
  }
  // Without this flag a list lacking PER would pass, as the checks in the loop would never run.
  EXPECT_TRUE(found) << json;
}

TEST(ReportShowers, EachShowerCarriesTheTimeOfItsMaximum) {
  const nlohmann::json august = ReportJson("2007-08-12", "21:00", "2007");
  // Fixes the place of PER in the list first, so that a changed order is reported as such and not
  // as a wrong time.
  ASSERT_EQ(august["showers"][2]["code"], "PER");
  // The maximum may fall after the date asked for: here it is on the next morning.
  EXPECT_EQ(august["showers"][2]["maximum"],
            nlohmann::json::parse(R"({"date": "2007-08-13", "time": "06:12"})"));
  for (const nlohmann::json& entry : august["showers"]) {
    const nlohmann::json& maximum = entry["maximum"];
    ASSERT_TRUE(maximum.is_object()) << entry;
    EXPECT_EQ(maximum["date"].get<std::string>().substr(0, 5), "2007-") << entry;
    EXPECT_EQ(maximum["time"].get<std::string>().size(), 5u) << entry;
  }
  // In June only daytime streams are listed: they have no maximum search.
  const nlohmann::json june = ReportJson("2007-06-07", "21:00", "2007");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(june["showers"].empty());
  for (const nlohmann::json& entry : june["showers"]) {
    EXPECT_GT(entry["slot"].get<int>(), kMainShowerSlots);
    EXPECT_TRUE(entry["maximum"].is_null()) << entry;
  }

  // The same night as text. No time is given, and the expected line ends in a newline, so nothing
  // may follow the maximum.
  std::ostringstream out, err;
  ASSERT_EQ(RunNightReport({"--date", "2007-08-12", "--catalogue", "2007", "--site", "0", "--data",
                            testing::DataFolder()},
                           out, err),
            0);
  EXPECT_NE(out.str().find("PER Perseids                 RA   44.800, Dec  +57.800 deg, altitude  "
                           "+9.1, maximum 2007-08-13 06:12\n"),
            std::string::npos)
      << out.str();
}

// The stored names are padded with blanks to 20 characters, and the spelled ones have lost that
// padding.
struct NameCase {
  const char* stored;
  const char* spelled;
};

// The codes follow the Greek alphabet: 01 is alpha, 04 delta, 22 chi. A code may stand inside the
// name, and the numbers in "Shower 30 and 9", which no hyphen follows, stay as they are.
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
