#include "sheet_head.h"

namespace skyrond::art {
namespace {

void Put16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> SheetHeadBytes(const PrintPalette& palette) {
  constexpr std::uint32_t kPixelBytes = kSheetWidth * kSheetHeight;
  std::vector<std::uint8_t> bytes{'B', 'M'};
  Put32(bytes, kSheetPixelOffset + kPixelBytes);  // file size
  Put32(bytes, 0);                                // two reserved words
  Put32(bytes, kSheetPixelOffset);
  Put32(bytes, 40);  // information header size
  Put32(bytes, kSheetWidth);
  Put32(bytes, kSheetHeight);  // positive: bottom row first
  Put16(bytes, 1);             // planes
  Put16(bytes, 8);             // bits per pixel
  Put32(bytes, 0);             // no compression
  Put32(bytes, kPixelBytes);
  Put32(bytes, kSheetPixelsPerMetre);
  Put32(bytes, kSheetPixelsPerMetre);
  Put32(bytes, static_cast<std::uint32_t>(palette.size()));  // colours used
  Put32(bytes, 0);                                           // all colours important
  for (const Rgb& colour : palette) {
    bytes.insert(bytes.end(), {colour.blue, colour.green, colour.red, 0});
  }
  return bytes;
}

}  // namespace skyrond::art
