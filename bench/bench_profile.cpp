// skyrond profile on 100,000 rate rows of the made-up shower TST (tests/vmdb_generator.h: 100
// observers at ten sites, 10-minute intervals over 26 nights, cut to the first 100,000 rows): the
// whole command from the files on disk to the table, and the reading of the two files alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/profile_command.h"
#include "showers/vmdb_rates.h"
#include "showers/vmdb_sessions.h"
#include "vmdb_generator.h"

namespace {

constexpr int kRows = 100000;

// Removed when the benchmark ends.
struct BenchFiles {
  std::string folder, rates, sessions;
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// The first kRows data rows of the generated rates, and the sessions.
skyrond::testing::GeneratedVmdb Observations() {
  skyrond::testing::VmdbScenario scenario;
  scenario.observersPerSite = 10;
  scenario.nights = 26;
  scenario.intervalMinutes = 10;
  scenario.sporadics = false;
  skyrond::testing::GeneratedVmdb files = skyrond::testing::GenerateVmdb(scenario);
  std::size_t end = 0;
  for (int line = 0; line <= kRows; ++line) end = files.rates.find('\n', end) + 1;
  files.rates.resize(end);
  files.rateRows = kRows;
  return files;
}

const skyrond::testing::GeneratedVmdb& Generated() {
  static const skyrond::testing::GeneratedVmdb files = Observations();
  return files;
}

// A data folder with the profile tests' catalogue, and the two files, under the temporary folder.
const BenchFiles& Files() {
  static const BenchFiles files = [] {
    namespace fs = std::filesystem;
    BenchFiles f;
    f.folder = (fs::temp_directory_path() / ("skyrond-bench-profile-" + std::to_string(getpid())))
                   .string() +
               "/";
    fs::create_directories(f.folder + "skd");
    const std::string source = SKYROND_SOURCE_DIR;
    for (const auto& [from, name] :
         {std::pair{source + "/skd/planet.dat", "planet.dat"},
          {source + "/tests/fixtures/profile/cat2026.tab", "cat2026.tab"},
          {source + "/tests/fixtures/showers/catday.tab", "catday.tab"}}) {
      fs::copy_file(from, f.folder + "skd/" + name, fs::copy_options::overwrite_existing);
    }
    f.rates = f.folder + "rates.csv";
    f.sessions = f.folder + "sessions.csv";
    std::ofstream(f.rates, std::ios::binary) << Generated().rates;
    std::ofstream(f.sessions, std::ios::binary) << Generated().sessions;
    return f;
  }();
  return files;
}

void BM_ProfileCommand100kRows(benchmark::State& state) {
  const BenchFiles& f = Files();
  const std::vector<std::string> args = {"--rates", f.rates,          "--sessions", f.sessions,
                                         "--data",  f.folder + "skd", "--shower",   "TST"};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (skyrond::RunProfileCommand(args, out, err) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ProfileCommand100kRows)->Unit(benchmark::kMillisecond);

void BM_ReadVmdbFiles100kRows(benchmark::State& state) {
  const skyrond::testing::GeneratedVmdb& files = Generated();
  for (auto _ : state) {
    const skyrond::VmdbSessions sessions =
        skyrond::ReadVmdbSessions("sessions.csv", files.sessions, false);
    benchmark::DoNotOptimize(
        skyrond::ReadVmdbRates("rates.csv", files.rates, sessions, false).rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadVmdbFiles100kRows)->Unit(benchmark::kMillisecond);

}  // namespace
