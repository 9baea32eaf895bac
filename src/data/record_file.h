// Files of fixed-length records numbered from 1, held in memory. Numeric fields are
// little-endian: 16-bit signed integers and IEEE-754 single-precision floats. A short last record
// is padded with zero bytes; a record that starts past the end of the file is an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace skyrond {

// One record's bytes with field access by byte offset (from 0): a view into the RecordFile it was
// read from, valid while that file lives.
class Record {
 public:
  explicit Record(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int16_t Int16At(std::size_t offset) const;
  float SingleAt(std::size_t offset) const;
  std::string TextAt(std::size_t offset, std::size_t length) const;
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

 private:
  std::span<const std::uint8_t> bytes_;
};

// A whole record file held in memory (the small reference files).
class RecordFile {
 public:
  // Throws DataError when the file is missing or cannot be read.
  RecordFile(const std::string& path, std::size_t recordLength);

  // The number of records, the last one possibly short.
  std::size_t RecordCount() const;
  // Throws DataError "<path>: record 807 of 806: the file ends early" (the first missing record)
  // unless records 1..count are there.
  void RequireRecords(std::size_t count) const;
  // Record 1..RecordCount(); throws DataError "<path>: record 12: the file ends early" beyond.
  Record Read(std::size_t record) const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::size_t recordLength_;
  std::vector<std::uint8_t> contents_;  // padded to whole records
};

}  // namespace skyrond
