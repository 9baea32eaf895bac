// The astronomy of one recompute pass: the clock, the Sun and the Moon, the rise/set passes
// (four Moon passes per date over three dates; the Sun's two first passes, one second pass per
// event and the noon pass) and the planets, on the committed planet series. Goal: well under a
// millisecond.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "core/program_state.h"

namespace skyrond {
namespace {

std::unique_ptr<ProgramState> BenchState() {
  auto s = std::make_unique<ProgramState>();
  s->dataFolder = std::string(SKYROND_SOURCE_DIR) + "/skd/";
  FillNameTables(*s);
  s->site = {"Modra", 531, 17.1623f, 48.2221f, 1, "CET"};
  DeriveSiteConstants(*s);
  LoadPlanetSeries(*s);
  s->clock = {12, 8, 2007, 21, 0};
  return s;
}

void BM_RecomputePassAstronomy(benchmark::State& state) {
  auto s = BenchState();
  int minute = 0;
  for (auto _ : state) {
    s->clock.minute = static_cast<float>(minute++ % 60);
    ComputeAstronomyPass(*s);
    benchmark::DoNotOptimize(s->planets.planetRA[5]);
  }
}
BENCHMARK(BM_RecomputePassAstronomy)->Unit(benchmark::kMicrosecond);

void BM_ComputeSun(benchmark::State& state) {
  auto s = BenchState();
  ComputeAstroTime(*s);
  for (auto _ : state) {
    ComputeSun(*s, true);
    benchmark::DoNotOptimize(s->sunMoon.sunRA);
  }
}
BENCHMARK(BM_ComputeSun)->Unit(benchmark::kMicrosecond);

void BM_LoadPlanetSeries(benchmark::State& state) {
  auto s = BenchState();
  for (auto _ : state) {
    LoadPlanetSeries(*s);
    benchmark::DoNotOptimize(s->planetSeries.records[0].a0);
  }
}
BENCHMARK(BM_LoadPlanetSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyrond
