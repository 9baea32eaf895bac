/*
 * Hands the stars of one zone to a callback that decides after each star whether to go on. One
 * seek finds the zone, then blocks are read until its count is reached or the callback returns
 * false. The file position is left where the last read ended.
 */
#include "data/star_zone_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/data_error.h"
#include "data/record_file.h"
#include "data/star_files.h"

namespace skyrond {
namespace {

// Records per read: a zone is read only as far as its stars are bright enough.
constexpr int kBlockRecords = 64;

[[noreturn]] void Fail(const std::string& fileName, long record, const std::string& what) {
  throw DataError(fileName + ": record " + std::to_string(record) + ": " + what);
}

}  // namespace

void ReadZoneStars(std::FILE* file, const std::string& fileName, const StarZone& zone,
                   const std::function<bool(const StarRecord&)>& visit) {
  if (zone.recordCount <= 0) return;
  const long first = zone.firstRecord;
  if (first < 1) Fail(fileName, first, "there is no such record");
  // Record 1 starts at byte 0, so record 3 starts at 2 * 52 = 104.
  if (std::fseek(file, (first - 1) * static_cast<long>(kStarRecordLength), SEEK_SET) != 0) {
    Fail(fileName, first, std::string("the file cannot be read (") + std::strerror(errno) + ")");
  }
  std::vector<std::uint8_t> block(kBlockRecords * kStarRecordLength);
  for (long done = 0; done < zone.recordCount;) {
    // A zone of 100 records takes reads of 64 and 36.
    const long wanted = std::min<long>(kBlockRecords, zone.recordCount - done);
    const std::size_t got = std::fread(block.data(), kStarRecordLength, wanted, file);
    if (std::ferror(file)) {
      // The stream stays open for the caller, and an error flag left set would make the next call
      // fail as well.
      std::clearerr(file);
      Fail(fileName, first + done,
           std::string("the file cannot be read (") + std::strerror(errno) + ")");
    }
    for (std::size_t k = 0; k < got; ++k) {
      const auto start = block.begin() + static_cast<std::ptrdiff_t>(k * kStarRecordLength);
      const Record record(std::vector<std::uint8_t>(start, start + 12));
      if (!visit(StarFromRecord(record, false))) return;
    }
    // Tested after the visits, so a callback that stops within the complete records never meets
    // this error.
    if (static_cast<long>(got) < wanted) {
      std::clearerr(file);
      Fail(fileName, first + done + static_cast<long>(got), "the file ends early");
    }
    done += wanted;
  }
}

}  // namespace skyrond
