// Random-access readers on arbitrary bytes: every outcome is records or a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdio>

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
  std::FILE* catalogue = skyrond::OpenStarCatalogue(path);
  // Records around the end of the file, and the numbers no file has.
  const int last = static_cast<int>(size / skyrond::kStarRecordLength) + 2;
  for (int record : {-1, 0, 1, last - 2, last - 1, last, 2147483647}) {
    Expecting([&] { skyrond::ReadStarRecord(catalogue, record); });
  }
  std::fclose(catalogue);
  return 0;
}
