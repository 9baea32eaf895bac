// Record-file readers on arbitrary bytes: every outcome is records or a DataError.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/data_error.h"
#include "data/reference_files.h"
#include "fuzz_temp_file.h"

using skyrond::fuzz::Expecting;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = skyrond::fuzz::WriteInput(data, size);
  Expecting([&] { skyrond::ReadBoundarySegments(path); });
  Expecting([&] { skyrond::ReadFontGlyphs(path); });
  Expecting([&] { skyrond::ReadMilkyWayOutline(path); });
  Expecting([&] { skyrond::ReadMilkyWaySeeds(path); });
  // The star catalogue with zones that end within the file, at its end and beyond it.
  const int records = static_cast<int>(size / skyrond::kStarRecordLength);
  for (int count : {0, records - 1, records, records + 1}) {
    std::array<skyrond::StarZone, skyrond::kStarZoneCount + 1> zones{};
    zones[1] = {1, count};
    zones[skyrond::kStarZoneCount] = {records > 0 ? records : 1, 1};
    Expecting([&] { skyrond::ReadStarCatalogue(path, zones); });
  }
  return 0;
}
