// Memory-image readers on arbitrary bytes: every outcome is a table or a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/data_error.h"
#include "data/memory_image.h"
#include "data/reference_files.h"
#include "fuzz_temp_file.h"

using skyrond::fuzz::Expecting;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = skyrond::fuzz::WriteInput(data, size);
  Expecting([&] {
    if (skyrond::ReadMemoryImage(path, 100).size() > 100) std::abort();
  });
  Expecting([&] { skyrond::ReadGlyphStrip(path); });
  Expecting([&] { skyrond::ReadIconStrip(path); });
  Expecting([&] { skyrond::ReadLmStarCounts(path); });
  return 0;
}
