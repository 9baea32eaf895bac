// One whole observation sheet as toolbar icon 12 makes it: the Perseids on 2007-08-12 at 23:00
// at Calar Alto, every region drawn in memory and the 3 MB picture written (and flushed to disk)
// into a folder of the system's temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_program.h"
#include "program/startup.h"
#include "sheet/observation_sheet.h"
#include "ui/panel_frame.h"

namespace {

std::unique_ptr<skyrond::ProgramState> StartedProgram() {
  auto s = skyrond::bench::StartedProgram();
  s->clock.hour = 23;
  skyrond::DrawPanelFrame(*s);
  skyrond::bench::PickPerseids(*s);
  return s;
}

void BM_MakeObservationSheet(benchmark::State& state) {
  auto s = StartedProgram();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "skyrond-bench-sheet";
  for (auto _ : state) {
    const skyrond::SheetOutcome out = skyrond::MakeObservationSheet(*s, folder.string());
    if (!out.Written()) {
      state.SkipWithError(out.error.c_str());
      break;
    }
  }
  std::filesystem::remove_all(folder);
  skyrond::ExitProgram(*s);
}
BENCHMARK(BM_MakeObservationSheet)->Unit(benchmark::kMillisecond);

}  // namespace
