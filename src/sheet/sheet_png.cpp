#include "sheet/sheet_png.h"

#include "core/png_writer.h"

namespace skyrond {
namespace {

// The BMP palette follows the 14-byte file header and the 40-byte information header: 256
// entries of blue, green, red and a zero byte.
constexpr int kPaletteOffset = 54;
constexpr int kPaletteSize = 256;

}  // namespace

std::vector<std::uint8_t> SheetPng(const SheetCanvas& c) {
  IndexedPicture picture;
  picture.width = kSheetWidth;
  picture.height = kSheetHeight;
  // The BMP stores the bottom row first.
  picture.topRow = &c.bytes[CanvasPixelIndex(c, 0, kSheetHeight - 1)];
  picture.rowStep = -kSheetWidth;
  for (int i = 0; i < kPaletteSize; ++i) {
    const std::uint8_t* entry = &c.bytes[kPaletteOffset + 4 * i];
    picture.palette.push_back({entry[2], entry[1], entry[0]});
  }
  return EncodeIndexedPng(picture, PngPacking::kFast);
}

}  // namespace skyrond
