/*
 * Loads the two limiting-magnitude tables and rejects values outside their ranges, so the caller
 * gets either a complete table or a DataError. The star counts come from a memory image, are
 * assembled byte by byte and are checked once the table is filled. The corners come from a text
 * file and are checked item by item as they are read.
 */
#include "data/lm_area_files.h"

#include "core/data_error.h"
#include "data/memory_image.h"
#include "data/ranged_number_item.h"
#include "data/text_items.h"

namespace skyrond {
namespace {

// 0 passes as "no value" although it also lies in the range. Index 67 is reported as area 67 % 31
// = 5 with 67 / 31 = 2 stars.
void CheckStarCount(const std::string& path, const LmStarCounts& counts, std::size_t index) {
  const std::int16_t value = counts[index];
  if (value == 0 || kLmValueRange.Holds(value)) return;
  throw DataError(path + ": entry " + std::to_string(index) + " (area " +
                  std::to_string(index % (kLmAreas + 1)) + ", " +
                  std::to_string(index / (kLmAreas + 1)) +
                  " stars): " + OutOfRange("the limiting magnitude x 100", value, kLmValueRange));
}

}  // namespace

LmStarCounts ReadLmStarCounts(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadMemoryImage(path, kLmStarCountsBytes);
  if (bytes.empty()) throw DataError(path + ": the memory image holds no star counts");
  // The image fills the table from its start; a trailing odd byte sets the low byte only.
  LmStarCounts counts{};
  // Even bytes are low halves and odd bytes high halves: byte 3 goes to the upper half of entry 1.
  // The capacity passed to ReadMemoryImage keeps i / 2 inside the table.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint16_t>(bytes[i] << (8 * (i % 2)));
    counts[i / 2] = static_cast<std::int16_t>(static_cast<std::uint16_t>(counts[i / 2]) | byte);
  }
  for (std::size_t index = 0; index < counts.size(); ++index) CheckStarCount(path, counts, index);
  return counts;
}

LmAreaCorners ReadLmAreaCorners(const std::string& path) {
  TextItemReader reader(path, kLmAreas * 8);
  LmAreaCorners corners{};
  for (int area = 1; area <= kLmAreas; ++area) {
    for (int k = 0; k < 8; ++k) {
      // Even k is a right ascension, odd k a declination: k = 5 is the declination of corner 3.
      const bool ra = k % 2 == 0;
      const std::string what = std::string(ra ? "the right ascension" : "the declination") +
                               " of corner " + std::to_string(k / 2 + 1) + " of area " +
                               std::to_string(area);
      corners[area][k] =
          ReadNumberItemWithin(reader, what, ra ? kRightAscensionRange : kDeclinationRange);
    }
  }
  return corners;
}

}  // namespace skyrond
