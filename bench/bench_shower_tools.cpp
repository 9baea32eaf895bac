// The shower tools of the toolbar, each as one click triggers it, on 2007-08-12 at 21:00 at
// Calar Alto with the Perseids selected: the search for their maximum (the solar-longitude root
// and the catalogue line it is read from), the information panel (search, recompute pass,
// panel), the ZHR panel's recomputation, the list viewer and the help screen. The clock is put
// back before every run of the panel.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_program.h"
#include "program/startup.h"
#include "showers/shower_maximum.h"
#include "ui/help_screen.h"
#include "ui/recompute_pass.h"
#include "ui/shower_information.h"
#include "ui/shower_list_viewer.h"
#include "ui/zhr_panel.h"

namespace {

std::unique_ptr<skyrond::ProgramState> StartedProgram() {
  auto s = skyrond::bench::StartedProgram();
  skyrond::bench::PickPerseids(*s);
  return s;
}

void BM_SearchShowerMaximum(benchmark::State& state) {
  auto s = StartedProgram();
  const int perseids = s->activeShowers.entries[static_cast<int>(s->listLine)];
  for (auto _ : state) benchmark::DoNotOptimize(skyrond::ShowerMaximumTime(*s, perseids));
}
BENCHMARK(BM_SearchShowerMaximum)->Unit(benchmark::kMicrosecond);

void BM_ShowShowerInformation(benchmark::State& state) {
  auto s = StartedProgram();
  const skyrond::SkyClock start = s->clock;
  for (auto _ : state) {
    state.PauseTiming();
    s->clock = start;
    s->chartDirty = 0;
    skyrond::RecomputeAndRedraw(*s);
    skyrond::bench::PickPerseids(*s);
    state.ResumeTiming();
    skyrond::ShowShowerInformation(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_ShowShowerInformation)->Unit(benchmark::kMicrosecond);

void BM_ZhrRecalculate(benchmark::State& state) {
  auto s = StartedProgram();
  s->zhrCalcOpen = 1;
  s->zhr.duration = 60;
  s->zhr.meteorCount = 16;
  s->zhr.triangleText = "5/3";
  for (auto _ : state) {
    skyrond::ZhrRecalculate(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_ZhrRecalculate)->Unit(benchmark::kMicrosecond);

void BM_ShowCatalogueList(benchmark::State& state) {
  auto s = StartedProgram();
  s->showerListOpen = 1;
  for (auto _ : state) {
    skyrond::ShowCatalogueList(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_ShowCatalogueList)->Unit(benchmark::kMicrosecond);

void BM_ShowHelp(benchmark::State& state) {
  auto s = StartedProgram();
  for (auto _ : state) {
    skyrond::ShowHelp(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_ShowHelp)->Unit(benchmark::kMicrosecond);

}  // namespace
