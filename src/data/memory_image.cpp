/*
 * Unwraps and wraps data blocks that carry a 7-byte header. Reading takes the whole file into
 * memory and checks it in steps, each of which makes the next access valid: not empty, marker,
 * full header, announced length against the capacity, then against the bytes present. Writing
 * builds header and data in one buffer and hands it to ReplaceFile in a single call.
 */
#include "data/memory_image.h"

#include <cstdio>

#include "core/data_error.h"
#include "core/replace_file.h"
#include "core/whole_file.h"

namespace skyrond {
namespace {

constexpr std::size_t kHeaderLength = 7;
constexpr std::uint8_t kMarker = 0xFD;

std::string HexByte(std::uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

}  // namespace

std::vector<std::uint8_t> ReadMemoryImage(const std::string& path, std::size_t capacity) {
  const std::vector<std::uint8_t> file = ReadWholeFile(path);
  // Has to come before the marker test, which reads byte 0.
  if (file.empty()) throw DataError(path + ": the file is empty, not a memory image");
  if (file[0] != kMarker) {
    throw DataError(path + ": the first byte is " + HexByte(file[0]) +
                    ", not 0xFD: not a memory image");
  }
  if (file.size() < kHeaderLength) {
    throw DataError(path + ": the file ends early: the header needs 7 bytes, the file holds " +
                    std::to_string(file.size()));
  }
  // Low byte first: 0x32 followed by 0x11 gives 0x1132 = 4402.
  const std::size_t length = file[5] | std::size_t{file[6]} << 8;
  if (length > capacity) {
    throw DataError(path + ": the header announces " + std::to_string(length) +
                    " data bytes, the table holds only " + std::to_string(capacity));
  }
  // The subtraction cannot wrap, because the header is known to be complete.
  if (file.size() - kHeaderLength < length) {
    throw DataError(path + ": the file ends early: the header announces " + std::to_string(length) +
                    " data bytes, the file holds " + std::to_string(file.size() - kHeaderLength));
  }
  // Bytes after the announced length are left out, so a longer file is accepted.
  return std::vector<std::uint8_t>(
      file.begin() + kHeaderLength,
      file.begin() + static_cast<std::ptrdiff_t>(kHeaderLength + length));
}

void WriteMemoryImage(const std::string& path, const std::vector<std::uint8_t>& data) {
  // The length field has 16 bits; a larger size would be cut off in the header.
  if (data.size() > 0xFFFF) {
    throw DataError(path + ": " + std::to_string(data.size()) +
                    " bytes do not fit a memory image (at most 65535)");
  }
  std::vector<std::uint8_t> bytes = {kMarker,
                                     0,
                                     0,
                                     0,
                                     0,
                                     static_cast<std::uint8_t>(data.size()),
                                     static_cast<std::uint8_t>(data.size() >> 8)};
  bytes.insert(bytes.end(), data.begin(), data.end());
  ReplaceFile(path, bytes.data(), bytes.size());
}

}  // namespace skyrond
