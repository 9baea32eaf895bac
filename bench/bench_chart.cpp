// A full sky-chart redraw (DrawSkyChart) in the all-sky view and in the detail chart at zoom 1 to
// 6: with the star list rebuilt from the star catalogue, as after a change of the view, and
// without, as after a change of an option or a panel. The detail chart is centred on the Perseid
// radiant on 2007-08-12 at 21:00 at Calar Alto, with the Milky Way, figures and stars on (level 1).
// The worst combination of the sweep over every view, zoom, equipment level and open panel is
// the all-sky view at level 2 (boundaries and names) with the LM areas and the night graph on,
// on 2007-01-03 at 21:00 at Calar Alto. The southern redraw shows both Magellanic Clouds:
// Sutherland on 2026-05-06 at 04:30, the detail chart centred on the Large Magellanic Cloud, the
// star list kept.
#include <benchmark/benchmark.h>

#include <memory>

#include "astro/angles.h"
#include "bench_program.h"
#include "chart/sky_chart.h"
#include "program/chart_scenes.h"
#include "program/startup.h"

namespace {

// Arguments: zoom (0 for the all-sky view), 1 to rebuild the star list at every redraw.
void BM_DrawSkyChart(benchmark::State& state) {
  auto s = skyrond::bench::StartedProgram();
  const int zoom = static_cast<int>(state.range(0));
  const bool rebuild = state.range(1) == 1;
  s->chartMode = zoom == 0 ? skyrond::kAllSkyView : skyrond::kDetailView;
  s->zoomStep = zoom == 0 ? 1 : zoom;
  skyrond::bench::PickPerseids(*s);
  const int perseids = static_cast<int>(s->selectedShower);
  s->chartView.centreRa = s->radiants.ra[perseids];
  s->chartView.centreDec = s->radiants.dec[perseids];
  skyrond::DrawSkyChart(*s);
  for (auto _ : state) {
    if (rebuild) s->starList.built = false;
    skyrond::DrawSkyChart(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
  state.counters["stars"] = static_cast<double>(s->starList.entries.size());
}
BENCHMARK(BM_DrawSkyChart)
    ->ArgNames({"zoom", "rebuild"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_DrawSkyChartWorst(benchmark::State& state) {
  auto s = skyrond::bench::StartedProgram({2007, 1, 3});
  s->chartMode = skyrond::kAllSkyView;
  s->chartOptions.equipmentLevel = 2;
  s->chartOptions.lmAreasOn = 1;
  s->chartOptions.graphicInfoOpen = 1;
  skyrond::DrawSkyChart(*s);
  for (auto _ : state) {
    skyrond::DrawSkyChart(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_DrawSkyChartWorst)->Unit(benchmark::kMillisecond);

// Argument: zoom (0 for the all-sky view).
void BM_DrawSkyChartSouth(benchmark::State& state) {
  auto s = skyrond::bench::StartedProgram({2026, 5, 6}, 2);
  skyrond::scenes::SetSiteAndHour(*s, 2, 4.5f);
  const int zoom = static_cast<int>(state.range(0));
  s->chartMode = zoom == 0 ? skyrond::kAllSkyView : skyrond::kDetailView;
  s->zoomStep = zoom == 0 ? 1 : zoom;
  s->chartView.centreRa = skyrond::DegToRad(80.8958f);
  s->chartView.centreDec = skyrond::DegToRad(-69.7561f);
  skyrond::DrawSkyChart(*s);
  for (auto _ : state) {
    skyrond::DrawSkyChart(*s);
    benchmark::DoNotOptimize(s->screen.Page().data());
  }
}
BENCHMARK(BM_DrawSkyChartSouth)->ArgName("zoom")->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
