#include "data/milky_way_files.h"

#include "core/data_error.h"
#include "core/pi.h"
#include "data/record_file.h"
#include "data/value_range.h"

namespace skyrond {
namespace {

constexpr float kScale = 10000;  // coordinates are radians x 10000, right ascension - pi
// The stored values of a position on the sky: right ascension 0..2 pi, declination -pi/2..pi/2.
constexpr ValueRange kStoredRaRange{-kPi * kScale, kPi* kScale};
constexpr ValueRange kStoredDecRange{-kPi / 2 * kScale, kPi / 2 * kScale};

float RightAscension(std::int16_t stored) {
  return stored / kScale + kPi;
}
float Declination(std::int16_t stored) {
  return stored / kScale;
}

// The count N in field 1 of record 1, after checking that records 2..N+1 are there. A file
// without a single piece to draw is an error.
int CheckedCount(const RecordFile& file) {
  file.RequireRecords(1);
  const int count = file.Read(1).Int16At(0);
  if (count < 1) {
    throw DataError(file.Path() + ": record 1: the count is " + std::to_string(count) +
                    ", not one of 1..32767");
  }
  file.RequireRecords(static_cast<std::size_t>(count) + 1);
  return count;
}

// The field at `offset` of record k, checked as a stored right ascension or declination.
std::int16_t Position(const RecordFile& file, const Record& record, int k, std::size_t offset,
                      const char* what, bool ra) {
  const std::int16_t stored = record.Int16At(offset);
  const ValueRange range = ra ? kStoredRaRange : kStoredDecRange;
  if (!range.Holds(stored)) {
    throw DataError(file.Path() + ": record " + std::to_string(k) + ": " +
                    OutOfRange(std::string(what) + " (radians x 10000" + (ra ? ", less pi)" : ")"),
                               stored, range));
  }
  return stored;
}

}  // namespace

std::vector<MilkyWaySegment> ReadMilkyWayOutline(const std::string& path) {
  const RecordFile file(path, 8);
  const int count = CheckedCount(file);
  std::vector<MilkyWaySegment> segments;
  segments.reserve(static_cast<std::size_t>(count));
  for (int k = 2; k <= count + 1; ++k) {
    const Record record = file.Read(k);
    MilkyWaySegment m{
        RightAscension(Position(file, record, k, 0, "the first right ascension", true)),
        Declination(Position(file, record, k, 2, "the first declination", false)),
        RightAscension(Position(file, record, k, 4, "the second right ascension", true)),
        Declination(Position(file, record, k, 6, "the second declination", false))};
    // The pieces are chained: a piece mostly starts where the last one ended.
    const bool chained =
        !segments.empty() && segments.back().ra2 == m.ra1 && segments.back().dec2 == m.dec1;
    m.end1 = chained ? segments.back().end2 : DirectionOf(m.ra1, m.dec1);
    m.end2 = DirectionOf(m.ra2, m.dec2);
    segments.push_back(m);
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
    MilkyWaySeed seed{RightAscension(Position(file, record, k, 0, "the right ascension", true)),
                      Declination(Position(file, record, k, 2, "the declination", false))};
    seed.at = DirectionOf(seed.ra, seed.dec);
    seeds.push_back(seed);
  }
  return seeds;
}

}  // namespace skyrond
