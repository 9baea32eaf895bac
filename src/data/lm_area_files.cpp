#include "data/lm_area_files.h"

#include "data/memory_image.h"
#include "data/text_items.h"

namespace skyrond {

LmStarCounts ReadLmStarCounts(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadMemoryImage(path, kLmStarCountsBytes);
  // The image fills the table from its start; a trailing odd byte sets the low byte only.
  LmStarCounts counts{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint16_t>(bytes[i] << (8 * (i % 2)));
    counts[i / 2] = static_cast<std::int16_t>(static_cast<std::uint16_t>(counts[i / 2]) | byte);
  }
  return counts;
}

LmAreaCorners ReadLmAreaCorners(const std::string& path) {
  TextItemReader reader(path, kLmAreas * 8);
  LmAreaCorners corners{};
  for (int area = 1; area <= kLmAreas; ++area) {
    for (float& value : corners[area]) value = reader.ReadNumberItem();
  }
  return corners;
}

}  // namespace skyrond
