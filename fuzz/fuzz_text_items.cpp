// Sequential text readers on arbitrary bytes: every outcome is values or a DataError.
#include <cstddef>
#include <cstdint>

#include "core/data_error.h"
#include "data/reference_files.h"
#include "data/text_items.h"
#include "fuzz_temp_file.h"

using skyrond::fuzz::Expecting;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = skyrond::fuzz::WriteInput(data, size);
  // Items of both kinds, chosen by the input's own bytes, until the file ends.
  Expecting([&] {
    skyrond::TextItemReader reader(path);
    for (std::size_t i = 0; !reader.AtEnd(); ++i) {
      if (data[i % size] & 1) {
        reader.ReadNumberItem();
      } else {
        reader.ReadTextItem();
      }
    }
  });
  Expecting([&] { skyrond::ReadLmAreaCorners(path); });
  Expecting([&] { skyrond::ReadFigureSegments(path); });
  Expecting([&] { skyrond::ReadStarZoneIndex(path); });
  Expecting([&] { skyrond::ReadConstellationLabels(path); });
  Expecting([&] { skyrond::ReadHelpText(path); });
  return 0;
}
