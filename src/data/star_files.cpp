#include "data/star_files.h"

#include <cerrno>
#include <climits>

#include "core/data_error.h"
#include "data/record_file.h"
#include "data/text_items.h"
#include "data/whole_file.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

// Record numbers stay below this, so that byte offsets into the catalogue fit any offset type.
constexpr int kMaxRecord = INT_MAX / static_cast<int>(kStarRecordLength);

}  // namespace

std::array<StarZone, kStarZoneCount + 1> ReadStarZoneIndex(const std::string& path) {
  TextItemReader reader(path, kStarZoneCount * 2);
  std::array<StarZone, kStarZoneCount + 1> zones{};
  for (int z = 1; z <= kStarZoneCount; ++z) {
    const std::size_t firstItem = reader.ItemsRead() + 1;
    zones[z].firstRecord = ReadWholeNumberItem(reader, "the first record", 0, kMaxRecord);
    zones[z].recordCount =
        ReadWholeNumberItem(reader, "the record count plus 1", 1, kMaxRecord) - 1;
    // Only an empty zone may leave its first record at 0.
    if (zones[z].firstRecord == 0 && zones[z].recordCount > 0) {
      throw DataError(reader.DescribeItem(firstItem) + ": zone " + std::to_string(z) +
                      " has stars but its first record is 0");
    }
  }
  return zones;
}

std::FILE* OpenStarCatalogue(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw DataError(path + ": " + OpenFailure(errno));
  return file;
}

StarRecord StarFromRecord(const Record& bytes, bool withText) {
  return {bytes.SingleAt(0), bytes.SingleAt(4), bytes.SingleAt(8),
          withText ? bytes.TextAt(12, 40) : std::string()};
}

StarRecord ReadStarRecord(std::FILE* file, int record, const std::string& fileName) {
  return StarFromRecord(ReadRecordAt(file, fileName, kStarRecordLength, record), true);
}

}  // namespace skyrond
