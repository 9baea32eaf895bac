// "hlavsk.dat": the 1078-byte head of every observation sheet, a 2000 x 1500 BMP picture with 8
// bits per pixel, no compression and a 256-colour palette. The sheet copies its first 1077 bytes
// and writes the 3 000 000 pixel bytes from offset 1078 on, bottom row first; rows of 2000 bytes
// need no padding.
#pragma once

#include <cstdint>
#include <vector>

#include "print_palette.h"

namespace skyrond::art {

constexpr int kSheetWidth = 2000;
constexpr int kSheetHeight = 1500;
constexpr std::uint32_t kSheetPixelOffset = 1078;  // 14 + 40 + 256 x 4
// Print resolution: 200 dots per inch, so the sheet prints 254 x 190.5 mm, on A4 landscape
// with margins.
constexpr std::int32_t kSheetPixelsPerMetre = 7874;

// BITMAPFILEHEADER, BITMAPINFOHEADER and the palette (blue, green, red, 0 per entry).
std::vector<std::uint8_t> SheetHeadBytes(const PrintPalette& palette);

}  // namespace skyrond::art
