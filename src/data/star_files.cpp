/*
 * Loads the zone index and the star catalogue and refuses values that break the rules the chart
 * relies on. The index is read first, because the catalogue reader takes its array of zones: it
 * decodes and range-checks record after record, then tests each zone against the finished vector.
 * Record numbers count from 1, vector positions from 0. The first broken rule ends the load with a
 * DataError, so no partial list is returned.
 */
#include "data/star_files.h"

#include <algorithm>
#include <climits>
#include <span>

#include "core/data_error.h"
#include "core/number_text.h"
#include "core/whole_file.h"
#include "data/record_file.h"
#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

// Records per read of the catalogue: 63 KB.
constexpr std::size_t kBlockRecords = 1248;
// Record numbers stay below this, so that byte offsets into the catalogue fit any offset type.
constexpr int kMaxRecord = INT_MAX / static_cast<int>(kStarRecordLength);

// A NaN is refused too, since Holds is false for it; the magnitude comparison in CheckZone depends
// on that.
void CheckStarValue(const std::string& path, std::size_t record, const char* what, float value,
                    ValueRange range) {
  if (range.Holds(value)) return;
  throw DataError(path + ": record " + std::to_string(record) + ": " +
                  OutOfRange(what, value, range));
}

// Offsets count from 0 here, so 0, 4 and 8 are bytes 1, 5 and 9 of the layout in the header.
StarRecord StarFromRecord(const Record& bytes) {
  return {bytes.SingleAt(0), bytes.SingleAt(4), bytes.SingleAt(8)};
}

void CheckZone(const std::string& path, const std::vector<StarRecord>& stars, int z,
               const StarZone& zone) {
  if (zone.recordCount <= 0) return;
  const std::size_t first = static_cast<std::size_t>(zone.firstRecord);
  // A zone with first record 5 and 3 records ends at 7. First must be at least 1, which
  // ReadStarZoneIndex ensures for a zone with stars.
  const std::size_t last = first + static_cast<std::size_t>(zone.recordCount) - 1;
  if (last > stars.size()) {
    throw DataError(path + ": zone " + std::to_string(z) + " of the zone index takes records " +
                    std::to_string(first) + ".." + std::to_string(last) + ", the file holds " +
                    std::to_string(stars.size()));
  }
  // Starting at first + 1 leaves out the pair across the zone's border: zone 5..7 compares 5 with
  // 6 and 6 with 7. Equal magnitudes pass.
  for (std::size_t k = first + 1; k <= last; ++k) {
    const float previous = stars[k - 2].magnitude, magnitude = stars[k - 1].magnitude;
    if (magnitude < previous) {
      throw DataError(path + ": record " + std::to_string(k) + ": the magnitude " +
                      PlainNumber(magnitude) + " is brighter than " + PlainNumber(previous) +
                      " before it in zone " + std::to_string(z) +
                      ", whose stars must run from bright to faint");
    }
  }
}

}  // namespace

std::array<StarZone, kStarZoneCount + 1> ReadStarZoneIndex(const std::string& path) {
  TextItemReader reader(path, kStarZoneCount * 2);
  // Entry 0 stays zero, so that a zone's number is its index.
  std::array<StarZone, kStarZoneCount + 1> zones{};
  for (int z = 1; z <= kStarZoneCount; ++z) {
    const std::size_t firstItem = reader.ItemsRead() + 1;
    zones[z].firstRecord = ReadWholeNumberItem(reader, "the first record", 0, kMaxRecord);
    // A stored 1 becomes an empty zone, and a stored 0 is refused.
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

std::vector<StarRecord> ReadStarCatalogue(const std::string& path,
                                          const std::array<StarZone, kStarZoneCount + 1>& zones) {
  FileBlocks file(path, kBlockRecords * kStarRecordLength);
  std::vector<StarRecord> stars;
  // The extra place is for a short last record, which the division drops.
  stars.reserve(file.Size() / kStarRecordLength + 1);
  auto take = [&](std::span<const std::uint8_t> bytes) {
    const StarRecord star = StarFromRecord(Record(bytes));
    const std::size_t k = stars.size() + 1;
    CheckStarValue(path, k, "the right ascension", star.ra, kRightAscensionRange);
    CheckStarValue(path, k, "the declination", star.dec, kDeclinationRange);
    CheckStarValue(path, k, "the magnitude", star.magnitude, kStarMagnitudeRange);
    stars.push_back(star);
  };
  for (std::span<const std::uint8_t> block = file.Next(); !block.empty(); block = file.Next()) {
    for (; block.size() >= kStarRecordLength; block = block.subspan(kStarRecordLength)) {
      take(block.first(kStarRecordLength));
    }
    // Only the file's last record can be short: it is padded with zero bytes.
    if (!block.empty()) {
      std::array<std::uint8_t, kStarRecordLength> padded{};
      std::copy(block.begin(), block.end(), padded.begin());
      take(padded);
    }
  }
  // The zones can be checked only now, when the number of records is known.
  for (int z = 1; z <= kStarZoneCount; ++z) CheckZone(path, stars, z, zones[z]);
  return stars;
}

}  // namespace skyrond
