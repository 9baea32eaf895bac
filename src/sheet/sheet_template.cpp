/*
 * Checks the header fields that the sheet depends on, reading them from the raw bytes at fixed
 * offsets. The checks run in order and the first one that fails throws, so an error names a single
 * field. Nothing is changed or returned: a normal return means that every check passed.
 */
#include "sheet/sheet_template.h"

#include <cstddef>

#include "core/data_error.h"
#include "sheet/sheet_canvas.h"

namespace skyrond {
namespace {

constexpr int kBitsPerPixel = 8;
constexpr long kPaletteColours = 256;
constexpr long kLargestSide = 65535;  // the sheet patches only the low half of width and height

long LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  unsigned long v = 0;
  // Starts at the last byte, the most significant one: 36 04 00 00 in hexadecimal gives 0x0436 =
  // 1078.
  for (int k = size - 1; k >= 0; --k) v = (v << 8) | bytes[at + static_cast<std::size_t>(k)];
  return static_cast<long>(v);
}

// A 32-bit field read as the signed number it holds.
long Signed32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  const long v = LittleEndian(bytes, at, 4);
  // FF FF FF FF reads as 4294967295 and becomes -1.
  return v >= 0x80000000L ? v - 0x100000000L : v;
}

}  // namespace

void CheckSheetTemplate(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const auto fail = [&](const std::string& field, std::size_t offset, const std::string& problem) {
    throw DataError(path + ": the " + field + " (offset " + std::to_string(offset) + ") " +
                    problem);
  };
  // Fields up to offset 49 are read without a length test, so the caller must ensure that the
  // bytes are there.
  if (bytes[0] != 'B' || bytes[1] != 'M') {
    fail("magic", 0, "is not \"BM\": the template is no BMP header");
  }
  const long pixelOffset = LittleEndian(bytes, 10, 4);
  if (pixelOffset != kSheetPixelOffset) {
    fail("pixel data offset", 10,
         "is " + std::to_string(pixelOffset) + ", not " + std::to_string(kSheetPixelOffset));
  }
  const long bits = LittleEndian(bytes, 28, 2);
  if (bits != kBitsPerPixel) fail("bits per pixel", 28, "is " + std::to_string(bits) + ", not 8");
  const long colours = LittleEndian(bytes, 46, 4);
  if (colours != kPaletteColours && colours != 0) {
    fail("number of palette colours", 46, "is " + std::to_string(colours) + ", not 256");
  }
  for (const auto& [field, offset] : {std::pair{"width", 18}, {"height", 22}}) {
    // Read as signed, so that a negative height is reported as such and not as a huge number.
    const long side = Signed32(bytes, offset);
    if (side < 1 || side > kLargestSide) {
      fail(field, offset, "is " + std::to_string(side) + ", not within 1..65535");
    }
  }
}

}  // namespace skyrond
