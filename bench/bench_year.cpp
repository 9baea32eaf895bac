// The year plan: every shower of the 2026 list (37) at Calar Alto, computed in the process from
// the series and the catalogue in memory; and `skyrond year --json` run as a program, start-up,
// reading of the data files and printing included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <vector>

#include "astro/clock.h"
#include "astro/planet_file.h"
#include "core/program_state.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"
#include "showers/year_plan.h"

extern char** environ;

namespace {

void BM_PlanYear2026(benchmark::State& state) {
  auto s = std::make_unique<skyrond::ProgramState>();
  s->dataFolder = "skd/";
  s->catalogueFile = "cat2026.tab";
  skyrond::FillNameTables(*s);
  skyrond::LoadShowerCatalogue(*s);
  const skyrond::PlanetSeries series = skyrond::ReadPlanetSeries("skd/planet.dat");
  const std::vector<skyrond::PlanShower> showers = skyrond::MainListShowers(
      s->catalogue, skyrond::ReadCatalogueView("skd/cat2026.tab", skyrond::kMainShowerSlots));
  const skyrond::Site calarAlto = skyrond::SiteAt(-2.5461f, 37.2236f, 2168, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(skyrond::PlanYear(series, calarAlto, showers, {2026, 6.5f, 20}));
  }
  state.counters["showers"] = static_cast<double>(showers.size());
}
BENCHMARK(BM_PlanYear2026)->Unit(benchmark::kMillisecond);

void BM_YearCommandJson(benchmark::State& state) {
  const char* args[] = {SKYROND_BINARY, "year", "--json", "--year", "2026",
                        "--site",       "0",    "--data", "skd",    nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, SKYROND_BINARY, &quiet, nullptr, const_cast<char**>(args), environ) !=
        0) {
      state.SkipWithError("skyrond cannot be started");
      break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("skyrond year failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_YearCommandJson)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
