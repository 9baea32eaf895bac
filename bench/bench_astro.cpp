// The astronomy of the recompute pass and of one value call, on the committed planet series at
// Modra (48.2 N, 17.2 E) from 2007-08-12:
// - a pass for a new date: the clock's time quantities, 9 positions (Sun, Moon, seven planets),
//   the 8 Sun events and the 6 Moon events of the date and the phase;
// - a step of the minute on the same date, whose events are kept;
// - the Sun, the Moon and the sidereal time of one instant in one value call (SkyAt);
// - reading and checking the planet series at start-up.
// bench/compare_landed.sh runs the passes of this program beside those of the landed commit
// bcec855, which recomputed everything at every step and has no value API: there the file is
// built without SkyAt, and the series is read as that commit reads it.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "core/program_state.h"
#if __has_include("astro/sky.h")
#include "astro/sky.h"
#define SKYROND_VALUE_API 1
#endif

namespace skyrond {
namespace {

// The landed program (built beside this tree by bench/compare_landed.sh) reads the series into
// the program state itself.
void ReadSeries(ProgramState& s) {
#ifdef SKYROND_VALUE_API
  s.planetSeries = ReadPlanetSeries(s.dataFolder + kPlanetFile);
#else
  LoadPlanetSeries(s);
#endif
}

std::unique_ptr<ProgramState> BenchState() {
  auto s = std::make_unique<ProgramState>();
  s->dataFolder = std::string(SKYROND_SOURCE_DIR) + "/skd/";
  FillNameTables(*s);
  s->site = {"Modra", 531, 17.1623f, 48.2221f, 1, "CET"};
  DeriveSiteConstants(*s);
  ReadSeries(*s);
  s->clock = {12, 8, 2007, 21, 0};
  return s;
}

void BM_PassForANewDate(benchmark::State& state) {
  auto s = BenchState();
  int n = 0;
  for (auto _ : state) {
    // A date after another, none of them the one before.
    s->clock = {12, 8, 2007, 21, 0};
    s->clock.day += static_cast<float>(n++ % 3000);
    ComputeAstronomyPass(*s);
    benchmark::DoNotOptimize(s->planets.planetRA[5]);
  }
}
BENCHMARK(BM_PassForANewDate)->Unit(benchmark::kMicrosecond);

void BM_MinuteStepOnTheSameDate(benchmark::State& state) {
  auto s = BenchState();
  int minute = 0;
  for (auto _ : state) {
    s->clock.minute = static_cast<float>(minute++ % 60);
    ComputeAstronomyPass(*s);
    benchmark::DoNotOptimize(s->planets.planetRA[5]);
  }
}
BENCHMARK(BM_MinuteStepOnTheSameDate)->Unit(benchmark::kMicrosecond);

#ifdef SKYROND_VALUE_API
void BM_SkyAtOneInstant(benchmark::State& state) {
  auto s = BenchState();
  const Site site = SiteOf(*s);
  int minute = 0;
  for (auto _ : state) {
    const Instant t = LocalInstant({2007, 8, 12}, static_cast<float>(minute++ % 1440) / 60, 1);
    const Sky sky = SkyAt(s->planetSeries, t, site);
    benchmark::DoNotOptimize(sky.moon.altitude);
  }
}
BENCHMARK(BM_SkyAtOneInstant)->Unit(benchmark::kMicrosecond);
#endif

void BM_LoadPlanetSeries(benchmark::State& state) {
  auto s = BenchState();
  for (auto _ : state) {
    ReadSeries(*s);
    benchmark::DoNotOptimize(s->planetSeries.records[0].a0);
  }
}
BENCHMARK(BM_LoadPlanetSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyrond
