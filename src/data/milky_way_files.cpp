#include "data/milky_way_files.h"

#include "core/pi.h"
#include "data/record_file.h"

namespace skyrond {
namespace {

constexpr float kScale = 10000;  // coordinates are radians x 10000, right ascension - pi

float RightAscension(std::int16_t stored) {
  return stored / kScale + kPi;
}
float Declination(std::int16_t stored) {
  return stored / kScale;
}

// The count N in field 1 of record 1, after checking that records 2..N+1 are there.
int CheckedCount(const RecordFile& file) {
  file.RequireRecords(1);
  const int count = file.Read(1).Int16At(0);
  if (count > 0) file.RequireRecords(static_cast<std::size_t>(count) + 1);
  return count;
}

}  // namespace

std::vector<MilkyWaySegment> ReadMilkyWayOutline(const std::string& path) {
  const RecordFile file(path, 8);
  const int count = CheckedCount(file);
  std::vector<MilkyWaySegment> segments;
  for (int k = 2; k <= count + 1; ++k) {
    const Record record = file.Read(k);
    segments.push_back({RightAscension(record.Int16At(0)), Declination(record.Int16At(2)),
                        RightAscension(record.Int16At(4)), Declination(record.Int16At(6))});
  }
  return segments;
}

std::vector<MilkyWaySeed> ReadMilkyWaySeeds(const std::string& path) {
  const RecordFile file(path, 4);
  const int count = CheckedCount(file);
  std::vector<MilkyWaySeed> seeds;
  for (int k = 2; k <= count + 1; ++k) {
    const Record record = file.Read(k);
    if (record.Int16At(2) == 0) continue;
    seeds.push_back({RightAscension(record.Int16At(0)), Declination(record.Int16At(2))});
  }
  return seeds;
}

}  // namespace skyrond
