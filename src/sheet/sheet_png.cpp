#include "sheet/sheet_png.h"

#include <cstdint>
#include <vector>

#include "core/data_error.h"
#include "core/png_writer.h"
#include "core/whole_file.h"
#include "sheet/sheet_canvas.h"

namespace skyrond {
namespace {

// The BMP palette follows the 14-byte file header and the 40-byte information header: 256
// entries of blue, green, red and a zero byte.
constexpr int kPaletteOffset = 54;
constexpr int kPaletteSize = 256;

}  // namespace

void WriteSheetPng(const std::string& bmpPath, const std::string& pngPath) {
  const std::vector<std::uint8_t> bmp = ReadWholeFile(bmpPath);
  if (bmp.size() != static_cast<std::size_t>(kSheetFileSize)) {
    throw DataError(bmpPath + ": not a whole observation sheet (" + std::to_string(bmp.size()) +
                    " bytes, " + std::to_string(kSheetFileSize) + " expected)");
  }
  IndexedPicture picture;
  picture.width = kSheetWidth;
  picture.height = kSheetHeight;
  for (int i = 0; i < kPaletteSize; ++i) {
    const std::uint8_t* entry = &bmp[kPaletteOffset + 4 * i];
    picture.palette.push_back({entry[2], entry[1], entry[0]});
  }
  picture.pixels.reserve(static_cast<std::size_t>(kSheetWidth) * kSheetHeight);
  // The BMP stores the bottom row first, the PNG the top row.
  for (int y = kSheetHeight - 1; y >= 0; --y) {
    const auto row = bmp.begin() + kSheetPixelOffset + static_cast<std::ptrdiff_t>(y) * kSheetWidth;
    picture.pixels.insert(picture.pixels.end(), row, row + kSheetWidth);
  }
  WriteIndexedPng(picture, pngPath);
}

}  // namespace skyrond
