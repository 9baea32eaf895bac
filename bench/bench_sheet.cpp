// One whole observation sheet as toolbar icon 12 makes it: the Perseids on 2007-08-12 at 23:00
// at Calar Alto, every region drawn in memory and the 3 MB picture written (and flushed to disk)
// into a folder of the system's temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "program/startup.h"
#include "sheet/observation_sheet.h"
#include "ui/panel_frame.h"

namespace {

std::unique_ptr<skyrond::ProgramState> StartedProgram() {
  auto s = std::make_unique<skyrond::ProgramState>();
  skyrond::StartOptions options;
  options.dataFolder = std::string(SKYROND_SOURCE_DIR) + "/skd/";
  options.date = std::array<int, 3>{2007, 8, 12};
  skyrond::StartProgram(*s, options);
  s->clock.hour = 23;
  skyrond::DrawPanelFrame(*s);
  // The Perseids, the third shower of the side panel on this date.
  s->listLine = 3;
  s->selectedShower = 3;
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
