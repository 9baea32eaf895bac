// Memory-image files: a 7-byte header (byte 0 = 0xFD, bytes 1-2 segment, bytes 3-4 offset,
// bytes 5-6 the data length n, all little-endian 16-bit), then n data bytes that are copied to the
// start of the target table. The stored segment and offset are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skyrond {

// The n data bytes. Throws DataError naming the file when it is missing, its first byte is not
// 0xFD (the byte found is named), n exceeds `capacity`, or the file holds fewer than n data bytes.
std::vector<std::uint8_t> ReadMemoryImage(const std::string& path, std::size_t capacity);

// Writes data as a memory image with segment and offset 0, whole (core/replace_file). Throws
// DataError naming the file when data holds more than 65535 bytes or the file cannot be written.
void WriteMemoryImage(const std::string& path, const std::vector<std::uint8_t>& data);

}  // namespace skyrond
