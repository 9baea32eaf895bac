// skyrond zhr: the JSON object and its nulls, the text form, the r it uses, the ranges of the
// options, and the exit codes of bad arguments, of a shower that is not listed at the start and of
// missing data files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/zhr_command.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// Calls RunZhrCommand inside the test process with string streams and checks its exit code, JSON,
// text form and refusals. Zhr adds the options of one fixed night where a test does not give them,
// and ZhrJson adds --json on top and parses the result. The refusals are tables of cases: each
// runs the command, expects exit code 2 and looks up a part of the message in the error text. Two
// direct calls leave out the defaults of Zhr, one for a radio stream in June and one for an empty
// data folder.
struct ZhrRun {
  int code;
  std::string out, err;
};

// The Perseids' night of 2007 at Calar Alto from 23:30, for each of these options not given.
ZhrRun Zhr(std::vector<std::string> args) {
  // The date and the catalogue belong together: a test that moves to another year gives both, as
  // the case of 2006-12-05 does with --catalogue 2006.
  const std::pair<std::string, std::string> night[] = {{"--date", "2007-08-12"},
                                                       {"--catalogue", "2007"},
                                                       {"--time", "23:30"},
                                                       {"--site", "0"},
                                                       {"--data", testing::DataFolder()}};
  for (const auto& [option, value] : night) {
    // An option given by the test keeps its default out, so the noon case runs with --time 12:00
    // alone and not with two times.
    if (std::find(args.begin(), args.end(), option) == args.end()) {
      args.insert(args.begin(), {option, value});
    }
  }
  std::ostringstream out, err;
  const int code = RunZhrCommand(args, out, err);
  return {code, out.str(), err.str()};
}

nlohmann::ordered_json ZhrJson(const std::vector<std::string>& args) {
  // The caller's list stays without --json, so a test can run the same args once more for the text
  // form.
  std::vector<std::string> withJson = args;
  withJson.push_back("--json");
  const ZhrRun r = Zhr(withJson);
  EXPECT_EQ(r.code, 0) << r.err;
  // Only the output of a run that succeeded is parsed; a failed run is reported above and gives an
  // empty object.
  return r.code == 0 ? nlohmann::ordered_json::parse(r.out) : nlohmann::ordered_json::object();
}

TEST(ZhrCommand, PrintsTheCalculatorsValuesAsJson) {
  // The interval crosses midnight: from 23:30 to 00:30 is 60 minutes, and the night keeps the name
  // of both its dates, Aug 12/13.
  const nlohmann::ordered_json j = ZhrJson({"--shower", "PER", "--end", "00:30", "--breaks", "5",
                                            "--lm", "6.2", "--clouds", "20", "--meteors", "16"});
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  // The list is compared in order, so a key that moves fails the test as well as one that is
  // missing.
  EXPECT_EQ(keys, (std::vector<std::string>{"shower", "night", "start", "end", "duration_min",
                                            "breaks_min", "lm", "r", "r_source", "clouds_pct",
                                            "radiant_altitude_deg", "zhr", "error"}));
  EXPECT_EQ(j["shower"], "PER");
  EXPECT_EQ(j["night"], "Aug 12/13");
  EXPECT_EQ(j["start"], "23:30");
  EXPECT_EQ(j["end"], "00:30");
  EXPECT_EQ(j["duration_min"], 60);
  EXPECT_EQ(j["breaks_min"], 5);
  EXPECT_DOUBLE_EQ(j["lm"].get<double>(), 6.2);
  // No --r is given, so the value comes from the list of 2007 and r_source says so.
  EXPECT_DOUBLE_EQ(j["r"].get<double>(), 2.6);
  EXPECT_EQ(j["r_source"], "catalogue");
  EXPECT_EQ(j["clouds_pct"], 20);
  // The altitude is only held between wide limits and then put into the formula, so the ZHR is
  // checked against the altitude that the command itself reports.
  const double h = j["radiant_altitude_deg"].get<double>();
  EXPECT_GT(h, 15);
  EXPECT_LT(h, 35);
  // 16 meteors in 55 minutes, 20 % clouds, lm 6.2 (r ^ 0.3), radiant at h.
  const double zhr = 60.0 / 55 * 16 / 0.8 * std::pow(2.6, 0.3) / std::sin(h * 3.14159265 / 180);
  // With h at 30 degrees, for example, the formula gives 21.8 * 1.33 / 0.5, about 58, and the
  // margin is 0.6 + 0.29, about 0.9. The error is a quarter of the ZHR, since sqrt(16) / 16 is
  // 1/4.
  EXPECT_NEAR(j["zhr"].get<double>(), zhr, 0.6 + zhr * 0.005);
  // error = ZHR sqrt(N) / N, its whole part.
  EXPECT_NEAR(j["error"].get<double>(), std::floor(zhr / 4), 1);
}

TEST(ZhrCommand, WhatIsNotKnownIsNull) {
  // nullKey is the value that the case makes unknown. No meteors give a null ZHR, not a ZHR of 0.
  const struct {
    std::vector<std::string> args;
    const char* nullKey;
  } cases[] = {
      {{"--shower", "PER", "--duration", "60", "--lm", "6.5", "--meteors", "0"}, "zhr"},
      // The Southern delta-Aquariids' radiant at noon is below the horizon.
      {{"--time", "12:00", "--shower", "SDA", "--duration", "60", "--lm", "6.5", "--meteors", "16"},
       "zhr"},
      // The 2006 list gives the chi-Orionids no r.
      {{"--date", "2006-12-05", "--catalogue", "2006", "--shower", "XOR", "--duration", "60",
        "--lm", "6.5", "--meteors", "16"},
       "r"},
  };
  // What is worked out from an unknown value is null too: without r there is no ZHR, and without a
  // ZHR there is no error. So all three cases end with both of them null, yet with exit code 0.
  for (const auto& c : cases) {
    const nlohmann::ordered_json j = ZhrJson(c.args);
    EXPECT_TRUE(j[c.nullKey].is_null()) << j;
    EXPECT_TRUE(j["zhr"].is_null()) << j;
    EXPECT_TRUE(j["error"].is_null()) << j;
  }
  // Both spellings name the same area and star count, so a leading zero must not change the
  // magnitude that is looked up. The shower code is in small letters here, which is accepted as
  // well.
  for (const char* triangle : {"5/3", "05/03"}) {
    const nlohmann::ordered_json j =
        ZhrJson({"--shower", "per", "--duration", "60", "--triangle", triangle, "--meteors", "16"});
    EXPECT_DOUBLE_EQ(j["lm"].get<double>(), 3.36) << "area 5, 3 stars in ntri.dat: " << triangle;
  }
}

TEST(ZhrCommand, AWholeDayIs1440Minutes) {
  // 1440 is the longest duration allowed; 1441 is refused in the test of the ranges. The end then
  // falls on the same time of day as the start, 23:30, and must not be taken for an interval of 0
  // minutes. Giving that end as --end 23:30 is refused, though.
  const nlohmann::ordered_json j =
      ZhrJson({"--shower", "PER", "--duration", "1440", "--lm", "6.5", "--meteors", "16"});
  EXPECT_EQ(j["end"], "23:30");
  EXPECT_EQ(j["duration_min"], 1440);
  EXPECT_FALSE(j["zhr"].is_null()) << j;
}

TEST(ZhrCommand, SaysWhichRItUses) {
  // An r counts only strictly between 1 and 4. A number outside, such as 4 itself or -3, is no
  // error: the command falls back to the catalogue's 2.6 and the text form says why. What it does
  // not take as a number, such as 1e39, is refused with code 2 in the test of the ranges.
  const struct {
    const char* r;  // nullptr: no --r
    double used;
    const char* source;
    const char* line;
  } cases[] = {
      {nullptr, 2.6, "catalogue", "r         2.6 (the catalogue's)\n"},
      {"2.4", 2.4, "given", "r         2.4 (as given)\n"},
      {"4", 2.6, "catalogue", "r         2.6 (the catalogue's; --r 4 is not between 1 and 4)\n"},
      {"-3", 2.6, "catalogue", "r         2.6 (the catalogue's; --r -3 is not between 1 and 4)\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--shower", "PER", "--duration", "60",
                                     "--lm",     "6",   "--meteors",  "16"};
    if (c.r != nullptr) args.insert(args.end(), {"--r", c.r});
    const nlohmann::ordered_json j = ZhrJson(args);
    EXPECT_DOUBLE_EQ(j["r"].get<double>(), c.used) << j;
    EXPECT_EQ(j["r_source"], c.source) << j;
    // The second run has the same options without --json, so both forms must agree on the r and on
    // its source.
    const ZhrRun text = Zhr(args);
    EXPECT_NE(text.out.find(c.line), std::string::npos) << text.out;
  }
}

// The words of a command line.
std::vector<std::string> Words(const std::string& line) {
  // The line is split at blanks, so a value cannot hold one; the case 'an hour' therefore stands
  // in a table that gives its args as a list.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(ZhrCommand, ValuesOutsideTheirRangeAreRefused) {
  const std::string duration = "is not a whole number of minutes from 1 to 1440";
  // The upper limit is the length of the interval. It is 60 in each case that gives breaks, either
  // by --duration 60 or by --end 00:30 after the start at 23:30.
  const std::string breaks =
      "is not a number of minutes from 0 up to (not including) the interval's 60";
  const std::string count = "is not a whole number from 0 to 100000";
  const std::string magnitude = "is not a limiting magnitude from 1 up to (not including) 8";
  const std::string triangle = "is not an area 1..30 and a star count 0..40 as T/N";
  // Most values stand just outside a limit: 1441 and 0 minutes, 100001 meteors, area 31, 41 stars.
  // The magnitude 8 is refused because the upper end is not included, and .99 because it is below
  // 1. Forms such as 59.9, 2.5 and 0x10 are refused where a whole number is needed. The triangle
  // 5/0 is within its ranges but has a message of its own, since the table gives no usable
  // magnitude for it.
  const struct {
    const char* args;  // after --shower PER
    std::string message;
  } cases[] = {
      {"--duration 1e39 --lm 6 --meteors 5", "--duration: '1e39' " + duration},
      {"--duration 1441 --lm 6 --meteors 5", "--duration: '1441' " + duration},
      {"--duration 0 --lm 6 --meteors 5", "--duration: '0' " + duration},
      {"--duration 59.9 --lm 6 --meteors 5", "--duration: '59.9' " + duration},
      {"--end 23:30 --lm 6 --meteors 5",
       "--end: 23:30 is the start (--time) itself; an interval lasts 1 to 1440 minutes"},
      {"--duration 60 --breaks 60 --lm 6 --meteors 5", "--breaks: '60' " + breaks},
      {"--end 00:30 --breaks 60 --lm 6 --meteors 5", "--breaks: '60' " + breaks},
      {"--duration 60 --breaks -1 --lm 6 --meteors 5", "--breaks: '-1' " + breaks},
      {"--duration 60 --breaks 1e9 --lm 6 --meteors 5", "--breaks: '1e9' " + breaks},
      {"--duration 60 --lm 6 --meteors 1e38", "--meteors: '1e38' " + count},
      {"--duration 60 --lm 6 --meteors 2.5", "--meteors: '2.5' " + count},
      {"--duration 60 --lm 6 --meteors 0x10", "--meteors: '0x10' " + count},
      {"--duration 60 --lm 6 --meteors 100001", "--meteors: '100001' " + count},
      {"--duration 60 --lm 8 --meteors 5", "--lm: '8' " + magnitude},
      {"--duration 60 --lm .99 --meteors 5", "--lm: '.99' " + magnitude},
      {"--duration 60 --lm inf --meteors 5", "--lm: 'inf' " + magnitude},
      {"--duration 60 --triangle 0/5 --meteors 5", "--triangle: '0/5' " + triangle},
      {"--duration 60 --triangle 31/5 --meteors 5", "--triangle: '31/5' " + triangle},
      {"--duration 60 --triangle 5/41 --meteors 5", "--triangle: '5/41' " + triangle},
      {"--duration 60 --triangle 12/345 --meteors 5", "--triangle: '12/345' " + triangle},
      {"--duration 60 --triangle 5 --meteors 5", "--triangle: '5' " + triangle},
      {"--duration 60 --triangle 5/0 --meteors 5",
       "--triangle: 5/0 gives no limiting magnitude between 1 and 8 in ntri.dat"},
      {"--duration 60 --lm 6 --meteors 5 --clouds 100",
       "--clouds: '100' is not a cloud cover from 0 to 99 percent"},
      {"--duration 60 --lm 6 --meteors 5 --clouds -1",
       "--clouds: '-1' is not a cloud cover from 0 to 99 percent"},
      {"--duration 60 --lm 6 --meteors 5 --r 1e39", "--r: '1e39' is not a number"},
  };
  for (const auto& c : cases) {
    // Zhr adds --time 23:30, which the cases with --end rely on.
    const ZhrRun r = Zhr(Words(std::string("--shower PER ") + c.args));
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.message << "\n" << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(ZhrCommand, TheTextFormForPeople) {
  // Breaks and clouds are not given, so the lines below also show their default of 0.
  const ZhrRun r =
      Zhr({"--shower", "CAP", "--duration", "60", "--r", "2.2", "--lm", "6.5", "--meteors", "9"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Shower    CAP alpha-Capricornids, night Aug 12/13\n", 0), 0u) << r.out;
  // For the ZHR only the label is looked up, as its value depends on the altitude of the radiant;
  // the JSON test checks the calculation.
  for (const char* line :
       {"Interval  23:30 - 00:30, 60 min, breaks 0 min\n", "LM        6.50\n",
        "r         2.2 (as given)\n", "Clouds    0 %\n", "Meteors   9\n", "ZHR       "}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  }
}

TEST(ZhrCommand, BadArgumentsAndUnlistedShowersExitWithCode2) {
  // Each case lacks one option, gives one too many or spoils one value, and the rest is valid, so
  // the message can come only from that fault. Giving neither --duration nor --end and giving both
  // lead to the same message. The active showers in the GEM case are those of the default night at
  // 23:30.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--duration", "60", "--lm", "6", "--meteors", "5"}, "--shower is needed"},
      {{"--shower", "PER", "--lm", "6", "--meteors", "5"}, "give either --duration or --end"},
      {{"--shower", "PER", "--duration", "60", "--end", "00:30", "--lm", "6", "--meteors", "5"},
       "give either --duration or --end"},
      {{"--shower", "PER", "--duration", "60", "--meteors", "5"}, "give either --lm or --triangle"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6"}, "--meteors is needed"},
      {{"--shower", "PER", "--duration", "an hour", "--lm", "6", "--meteors", "5"},
       "--duration: 'an hour' is not a whole number"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6", "--meteors", "5x"},
       "--meteors: '5x' is not a whole number"},
      {{"--shower", "PER", "--duration", "60", "--lm", "six", "--meteors", "5"},
       "--lm: 'six' is not a limiting magnitude"},
      {{"--shower", "PER", "--end", "24:10", "--lm", "6", "--meteors", "5"},
       "--end: '24:10' is not a time of day"},
      {{"--shower", "GEM", "--duration", "60", "--lm", "6", "--meteors", "5"},
       "--shower: GEM is not active at the start of the interval (active: SDA CAP PER KCG)"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6", "--meteors", "5", "--bogus"},
       "unknown argument '--bogus'"},
  };
  for (const auto& c : cases) {
    const ZhrRun r = Zhr(c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // This run has its own date and does not go through Zhr, so no --time and no --site are added
  // and the command's own defaults apply.
  std::ostringstream out, err;
  EXPECT_EQ(
      RunZhrCommand({"--date", "2007-06-07", "--catalogue", "2007", "--data", testing::DataFolder(),
                     "--shower", "ARI", "--duration", "60", "--lm", "6", "--meteors", "5"},
                    out, err),
      2);
  EXPECT_NE(err.str().find("ARI is a daytime radio stream"), std::string::npos) << err.str();
}

TEST(ZhrCommand, AMissingDataFileExitsWithCode1) {
  const std::string folder = testing::MakeTempFolder();
  // A data file that cannot be read ends with 1, while a bad argument ends with 2. The arguments
  // here are complete, so the missing file is the only reason to stop.
  std::ostringstream out, err;
  EXPECT_EQ(RunZhrCommand({"--data", folder, "--shower", "PER", "--duration", "60", "--lm", "6",
                           "--meteors", "5"},
                          out, err),
            1);
  // The first file the zhr start reads, in the empty folder.
  EXPECT_NE(err.str().find(folder + "ntri.dat: the file is missing"), std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace skyrond
