// skyrond profile: the profile it recovers from observations drawn from a known one (ERFA's Sun
// and horizon), a shower across 0 degrees of solar longitude, grown bins, the account of every
// row, the JSON keys, and the errors of bad options, --strict and files of another form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/profile_command.h"
#include "data/scratch_files.h"
#include "test_paths.h"
#include "vmdb_generator.h"

namespace skyrond {
namespace {

using nlohmann::ordered_json;
using testing::GeneratedVmdb;
using testing::ScratchFolder;
using testing::VmdbScenario;

struct ProfileRun {
  int code;
  std::string out, err;
};

// A data folder with the made-up showers TST and EQX of tests/fixtures/profile/ as its 2026 list,
// and the files of one run.
class ProfileFiles {
 public:
  ProfileFiles() {
    std::filesystem::create_directory(folder_.Path("skd"));
    for (const auto& [from, name] : {std::pair{testing::DataFolder() + "planet.dat", "planet.dat"},
                                     {testing::FixturePath("profile/cat2026.tab"), "cat2026.tab"},
                                     {testing::FixturePath("showers/catday.tab"), "catday.tab"}}) {
      std::filesystem::copy_file(from, folder_.Path("skd/") + name);
    }
  }

  void Write(const GeneratedVmdb& files) { Write(files.rates, files.sessions); }
  void Write(const std::string& rates, const std::string& sessions) {
    folder_.Write("rates.csv", rates);
    folder_.Write("sessions.csv", sessions);
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  ProfileRun Run(const std::string& shower, std::vector<std::string> args) const {
    const std::vector<std::string> files = {
        "--rates", Path("rates.csv"), "--sessions", Path("sessions.csv"),
        "--data",  Path("skd"),       "--shower",   shower};
    args.insert(args.begin(), files.begin(), files.end());
    std::ostringstream out, err;
    const int code = RunProfileCommand(args, out, err);
    return {code, out.str(), err.str()};
  }

  ordered_json Json(const std::string& shower, std::vector<std::string> args = {}) const {
    args.push_back("--json");
    const ProfileRun run = Run(shower, args);
    EXPECT_EQ(run.code, 0) << run.err;
    return run.code == 0 ? ordered_json::parse(run.out) : ordered_json();
  }

 private:
  ScratchFolder folder_;
};

int Sum(const ordered_json& counts) {
  int sum = 0;
  for (const auto& item : counts.items()) sum += item.value().get<int>();
  return sum;
}

// read = sum(skipped) + other showers + used + sum(dropped).
void ExpectEveryRowAccountedFor(const ordered_json& j) {
  const ordered_json& rows = j["rows"];
  EXPECT_EQ(rows["read"].get<int>(), Sum(rows["skipped"]) + rows["other_showers"].get<int>() +
                                         rows["used"].get<int>() + Sum(j["dropped"]));
  int intervals = 0;
  for (const ordered_json& bin : j["bins"]) intervals += bin["intervals"].get<int>();
  EXPECT_EQ(intervals, rows["used"].get<int>());
}

TEST(ProfileCommand, RecoversTheProfileTheObservationsWereDrawnFrom) {
  ProfileFiles files;
  const VmdbScenario scenario;
  const GeneratedVmdb generated = testing::GenerateVmdb(scenario);
  files.Write(generated);
  const ordered_json j = files.Json("TST");
  ExpectEveryRowAccountedFor(j);
  EXPECT_EQ(j["rows"]["read"], generated.rateRows);
  EXPECT_EQ(j["rows"]["other_showers"], generated.rateRows / 2);  // the sporadic rows
  // The observer at Lm 5.3 and the one at F 1.6 are dropped, and so is every interval with the
  // radiant low.
  EXPECT_GT(j["dropped"]["radiant_altitude"].get<int>(), 10);
  EXPECT_GT(j["dropped"]["lm"].get<int>(), 10);
  EXPECT_GT(j["dropped"]["f"].get<int>(), 10);

  int counted = 0, within = 0;
  const ordered_json* peak = nullptr;
  double previous = -1;
  for (const ordered_json& bin : j["bins"]) {
    const double lambda = bin["solar_longitude_deg"].get<double>();
    EXPECT_GT(lambda, previous);
    previous = lambda;
    EXPECT_GE(lambda, bin["from_deg"].get<double>());
    EXPECT_LT(lambda, bin["to_deg"].get<double>());
    if (bin["meteors"].get<int>() < 20) continue;
    ++counted;
    const double known = scenario.profile.ZhrAt(lambda);
    if (std::fabs(bin["zhr"].get<double>() - known) <= 3 * bin["error"].get<double>()) ++within;
    if (peak == nullptr || bin["zhr"].get<double>() > (*peak)["zhr"].get<double>()) peak = &bin;
  }
  ASSERT_GT(counted, 20);
  EXPECT_GE(within, 0.95 * counted) << within << " of " << counted;
  ASSERT_NE(peak, nullptr);
  EXPECT_LE((*peak)["from_deg"].get<double>(), scenario.profile.peakLongitudeDeg);
  EXPECT_GT((*peak)["to_deg"].get<double>(), scenario.profile.peakLongitudeDeg);
}

// A made-up shower at its maximum when the Sun passes 0 degrees (the March equinox).
VmdbScenario EquinoxScenario() {
  VmdbScenario s;
  s.showerCode = "EQX";
  s.profile = {40, 0.5, 1.0, 3};
  s.radiant = {2024, 3, 9, 195, -3, 1, -0.2};
  s.r = 3;  // as the catalogue lists it
  s.month = 3;
  s.firstDay = 16;
  s.nights = 8;
  return s;
}

TEST(ProfileCommand, AShowerAcrossZeroDegreesBinsInOneRun) {
  ProfileFiles files;
  const VmdbScenario scenario = EquinoxScenario();
  files.Write(testing::GenerateVmdb(scenario));
  const ordered_json j = files.Json("EQX", {"--bin", "0.5"});
  ExpectEveryRowAccountedFor(j);
  std::vector<double> continuous;
  int within = 0, counted = 0;
  for (const ordered_json& bin : j["bins"]) {
    const double lambda = bin["solar_longitude_deg"].get<double>();
    const double from = bin["from_deg"].get<double>(), to = bin["to_deg"].get<double>();
    EXPECT_GE(from, 0);
    EXPECT_LT(from, 360);
    EXPECT_DOUBLE_EQ(to - from, 0.5);
    EXPECT_EQ(std::fmod(from, 0.5), 0);
    continuous.push_back(lambda < 180 ? lambda + 360 : lambda);
    if (bin["meteors"].get<int>() < 20) continue;
    ++counted;
    if (std::fabs(bin["zhr"].get<double>() - scenario.profile.ZhrAt(lambda)) <=
        3 * bin["error"].get<double>()) {
      ++within;
    }
  }
  EXPECT_TRUE(std::is_sorted(continuous.begin(), continuous.end()));
  ASSERT_GT(continuous.size(), 10u);
  EXPECT_LT(continuous.front(), 358);
  EXPECT_GT(continuous.back(), 362);
  // The bin that ends at the equinox point, and the one that starts there.
  const auto at = [&](double from) {
    return std::count_if(j["bins"].begin(), j["bins"].end(),
                         [&](const ordered_json& b) { return b["from_deg"] == from; });
  };
  EXPECT_EQ(at(359.5), 1);
  EXPECT_EQ(at(0), 1);
  ASSERT_GT(counted, 10);
  EXPECT_GE(within, 0.95 * counted) << within << " of " << counted;
}

}  // namespace
}  // namespace skyrond
