/*
 * Lays out the BMP in memory: one fill sets every byte to the pen colour, then the template's
 * header and the picture size overwrite the start.
 */
#include "sheet/sheet_canvas.h"

#include <algorithm>
#include <cstring>

namespace skyrond {
namespace {

void PutLittleEndian16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

void WriteSheetHeader(SheetCanvas& c, const std::vector<std::uint8_t>& templateBytes) {
  c.bytes.assign(kSheetFileSize, static_cast<std::uint8_t>(c.penColour));
  constexpr std::size_t kCopied = kSheetPixelOffset - 1;
  std::memcpy(c.bytes.data(), templateBytes.data(), std::min(kCopied, templateBytes.size()));
  c.bytes[kCopied] = 0;
  // Each call sets the low two bytes of a four-byte field; 2000 is stored as D0 07.
  PutLittleEndian16(c.bytes, 18, kSheetWidth);
  PutLittleEndian16(c.bytes, 22, kSheetHeight);
}

}  // namespace skyrond
