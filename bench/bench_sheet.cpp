// One whole observation sheet as toolbar icon 12 makes it: the Perseids on 2007-08-12 at 23:00
// at Calar Alto, every region drawn in memory and the 3 MB picture written (and flushed to disk)
// into a folder of the system's temporary directory; alone, with the PNG copy (`sheet --png`),
// and with the PDF that icon 12 writes beside it. Then the PNG encoding of that picture alone, at
// libpng's default compression and packed for speed as the sheet's PNG is.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "bench_program.h"
#include "core/png_writer.h"
#include "program/startup.h"
#include "sheet/observation_sheet.h"
#include "ui/panel_frame.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<skyrond::ProgramState> StartedProgram() {
  auto s = skyrond::bench::StartedProgram();
  s->clock.hour = 23;
  skyrond::DrawPanelFrame(*s);
  skyrond::bench::PickPerseids(*s);
  return s;
}

const fs::path kFolder = fs::temp_directory_path() / "skyrond-bench-sheet";

void BM_MakeObservationSheet(benchmark::State& state, skyrond::SheetCopies copies) {
  auto s = StartedProgram();
  for (auto _ : state) {
    const skyrond::SheetOutcome out = skyrond::MakeObservationSheet(*s, kFolder.string(), copies);
    if (!out.Written()) {
      state.SkipWithError(out.error.c_str());
      break;
    }
  }
  fs::remove_all(kFolder);
}
BENCHMARK_CAPTURE(BM_MakeObservationSheet, bmp, skyrond::SheetCopies{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeObservationSheet, bmp_png, skyrond::SheetCopies{.png = true, .pdf = false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MakeObservationSheet, bmp_pdf, skyrond::SheetCopies{.png = false, .pdf = true})
    ->Unit(benchmark::kMillisecond);

void BM_EncodeSheetPng(benchmark::State& state, skyrond::PngPacking packing) {
  auto s = StartedProgram();
  const skyrond::SheetOutcome out = skyrond::MakeObservationSheet(*s, kFolder.string());
  std::ifstream in(out.path, std::ios::binary);
  const std::vector<std::uint8_t> bmp((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
  fs::remove_all(kFolder);
  skyrond::IndexedPicture picture;
  picture.width = 2000;
  picture.height = 1500;
  picture.topRow = &bmp[1078 + 1499 * 2000];
  picture.rowStep = -2000;
  for (int i = 0; i < 256; ++i)
    picture.palette.push_back({bmp[56 + 4 * i], bmp[55 + 4 * i], bmp[54 + 4 * i]});
  std::size_t size = 0;
  for (auto _ : state) size = skyrond::EncodeIndexedPng(picture, packing).size();
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(BM_EncodeSheetPng, default_level, skyrond::PngPacking::kSmall)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodeSheetPng, level1_rle, skyrond::PngPacking::kFast)
    ->Unit(benchmark::kMillisecond);

}  // namespace
