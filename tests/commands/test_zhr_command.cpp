// skyrond zhr: the JSON object and its nulls, the text form, and the exit codes of bad arguments,
// of a shower that is not listed at the start and of missing data files.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/zhr_command.h"
#include "test_paths.h"

namespace skyrond {
namespace {

struct ZhrRun {
  int code;
  std::string out, err;
};

ZhrRun Zhr(std::vector<std::string> args) {
  const std::vector<std::string> night = {
      "--date", "2007-08-12", "--catalogue", "2007",   "--time",
      "23:30",  "--site",     "0",           "--data", testing::DataFolder()};
  args.insert(args.begin(), night.begin(), night.end());
  std::ostringstream out, err;
  const int code = RunZhrCommand(args, out, err);
  return {code, out.str(), err.str()};
}

nlohmann::ordered_json ZhrJson(const std::vector<std::string>& args) {
  std::vector<std::string> withJson = args;
  withJson.push_back("--json");
  const ZhrRun r = Zhr(withJson);
  EXPECT_EQ(r.code, 0) << r.err;
  return nlohmann::ordered_json::parse(r.out);
}

TEST(ZhrCommand, PrintsTheCalculatorsValuesAsJson) {
  const nlohmann::ordered_json j = ZhrJson({"--shower", "PER", "--end", "00:30", "--breaks", "5",
                                            "--lm", "6.2", "--clouds", "20", "--meteors", "16"});
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"shower", "night", "start", "end", "duration_min",
                                            "breaks_min", "lm", "r", "clouds_pct",
                                            "radiant_altitude_deg", "zhr", "error"}));
  EXPECT_EQ(j["shower"], "PER");
  EXPECT_EQ(j["night"], "Aug 12/13");
  EXPECT_EQ(j["start"], "23:30");
  EXPECT_EQ(j["end"], "00:30");
  EXPECT_EQ(j["duration_min"], 60);
  EXPECT_EQ(j["breaks_min"], 5);
  EXPECT_DOUBLE_EQ(j["lm"].get<double>(), 6.2);
  EXPECT_DOUBLE_EQ(j["r"].get<double>(), 2.6);  // the catalogue's
  EXPECT_EQ(j["clouds_pct"], 20);
  const double h = j["radiant_altitude_deg"].get<double>();
  EXPECT_GT(h, 15);
  EXPECT_LT(h, 35);
  // 16 meteors in 55 minutes, 20 % clouds, lm 6.2 (r ^ 0.3), radiant at h.
  const double zhr = 60.0 / 55 * 16 / 0.8 * std::pow(2.6, 0.3) / std::sin(h * 3.14159265 / 180);
  EXPECT_NEAR(j["zhr"].get<double>(), zhr, 0.6 + zhr * 0.005);
  // error = ZHR sqrt(N) / N, its whole part.
  EXPECT_NEAR(j["error"].get<double>(), std::floor(zhr / 4), 1);
}

TEST(ZhrCommand, ValuesThePanelShowsAsQuestionMarksAreNull) {
  const struct {
    std::vector<std::string> args;
    const char* nullKey;
  } cases[] = {
      {{"--shower", "PER", "--duration", "60", "--lm", "9", "--meteors", "16"}, "lm"},
      {{"--shower", "PER", "--duration", "60", "--triangle", "31/5", "--meteors", "16"}, "lm"},
      {{"--shower", "PER", "--duration", "0", "--lm", "6.5", "--meteors", "16"}, "end"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6.5", "--meteors", "-2"}, "zhr"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6.5", "--clouds", "100", "--meteors", "16"},
       "zhr"},
  };
  for (const auto& c : cases) {
    const nlohmann::ordered_json j = ZhrJson(c.args);
    EXPECT_TRUE(j[c.nullKey].is_null()) << j;
    EXPECT_TRUE(j["zhr"].is_null()) << j;
    EXPECT_TRUE(j["error"].is_null()) << j;
  }
  const nlohmann::ordered_json triangle =
      ZhrJson({"--shower", "per", "--duration", "60", "--triangle", "5/3", "--meteors", "16"});
  EXPECT_DOUBLE_EQ(triangle["lm"].get<double>(), 3.36) << "area 5, 3 stars in ntri.dat";
}

TEST(ZhrCommand, TheTextFormForPeople) {
  const ZhrRun r =
      Zhr({"--shower", "CAP", "--duration", "60", "--r", "2.2", "--lm", "6.5", "--meteors", "9"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Shower    CAP alpha-Capricornids, night Aug 12/13\n", 0), 0u) << r.out;
  for (const char* line : {"Interval  23:30 - 00:30, 60 min, breaks 0 min\n", "LM        6.50\n",
                           "r         2.2\n", "Clouds    0 %\n", "Meteors   9\n", "ZHR       "}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
  }
}

TEST(ZhrCommand, BadArgumentsAndUnlistedShowersExitWithCode2) {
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
       "--duration: 'an hour' is not a number"},
      {{"--shower", "PER", "--duration", "60", "--lm", "6", "--meteors", "5x"},
       "--meteors: '5x' is not a number"},
      {{"--shower", "PER", "--end", "24:10", "--lm", "6", "--meteors", "5"},
       "--end: '24:10' is not a time of day"},
      {{"--shower", "PER", "--duration", "60", "--triangle", "12/345", "--meteors", "5"},
       "--triangle: '12/345' is longer than the calculator's 5 characters"},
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
  std::ostringstream out, err;
  EXPECT_EQ(RunZhrCommand({"--data", folder, "--shower", "PER", "--duration", "60", "--lm", "6",
                           "--meteors", "5"},
                          out, err),
            1);
  EXPECT_NE(err.str().find(folder + "miesta.dat"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace skyrond
