// One recompute-and-redraw pass with the side-panel refresh, as after a clock step: clock, Sun,
// Moon, rise and set times, the panel with its shower rows, planets and radiants. The chart is
// not redrawn (chartDirty 0), as after an arrow key.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_program.h"
#include "program/startup.h"
#include "ui/recompute_pass.h"

namespace {

void BM_RecomputeAndRedraw(benchmark::State& state) {
  auto s = skyrond::bench::StartedProgram();
  for (auto _ : state) {
    s->chartDirty = 0;
    skyrond::RecomputeAndRedraw(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_RecomputeAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
