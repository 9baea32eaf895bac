/*
 * Loads a file of fixed-length records whole and hands out views of single records, whose fields
 * are decoded from little-endian bytes. The constructor pads the contents to whole records, so
 * each view has the full record length. A missing record is a DataError about the file, while a
 * field offset beyond the record is a std::out_of_range, an error of the calling code.
 */
#include "data/record_file.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "core/data_error.h"
#include "core/whole_file.h"

namespace skyrond {
namespace {

std::string EndsEarly(const std::string& path, std::size_t record) {
  return path + ": record " + std::to_string(record) + ": the file ends early";
}

}  // namespace

std::int16_t Record::Int16At(std::size_t offset) const {
  // Testing the offset first keeps the subtraction from wrapping, which offset + 2 > size could do
  // for a huge offset.
  if (offset > bytes_.size() || bytes_.size() - offset < 2) {
    throw std::out_of_range("integer field beyond the record");
  }
  // The bytes 0xFE 0xFF give 65534, which becomes -2 as a signed value.
  const auto value = static_cast<std::uint16_t>(bytes_[offset] | bytes_[offset + 1] << 8);
  return static_cast<std::int16_t>(value);
}

float Record::SingleAt(std::size_t offset) const {
  if (offset > bytes_.size() || bytes_.size() - offset < 4) {
    throw std::out_of_range("single field beyond the record");
  }
  std::uint32_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, bytes_.data() + offset, sizeof bits);
  } else {
    for (std::size_t k = 0; k < 4; ++k) bits |= std::uint32_t{bytes_[offset + k]} << (8 * k);
  }
  return std::bit_cast<float>(bits);
}

std::string Record::TextAt(std::size_t offset, std::size_t length) const {
  if (offset > bytes_.size() || length > bytes_.size() - offset) {
    throw std::out_of_range("text field beyond the record");
  }
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
  return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

RecordFile::RecordFile(const std::string& path, std::size_t recordLength)
    : path_(path), recordLength_(recordLength), contents_(ReadWholeFile(path)) {
  // With records of 4 bytes, a file of 10 bytes counts as 3 records and grows to 12; the count
  // stays the same afterwards.
  contents_.resize(RecordCount() * recordLength_, 0);
}

// Rounds up so that a short last record counts. The record length must not be 0.
std::size_t RecordFile::RecordCount() const {
  return (contents_.size() + recordLength_ - 1) / recordLength_;
}

void RecordFile::RequireRecords(std::size_t count) const {
  if (RecordCount() >= count) return;
  throw DataError(path_ + ": record " + std::to_string(RecordCount() + 1) + " of " +
                  std::to_string(count) + ": the file ends early");
}

Record RecordFile::Read(std::size_t record) const {
  // Record 0 is refused too, since record - 1 would wrap below.
  if (record < 1 || record > RecordCount()) throw DataError(EndsEarly(path_, record));
  return Record(std::span(contents_).subspan((record - 1) * recordLength_, recordLength_));
}

}  // namespace skyrond
