// A canvas (canvas.h) as a PNG picture: 8-bit palette, the canvas's bytes as the colour indices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/png_writer.h"
#include "sheet/canvas.h"

namespace skyrond {

using PictureColours = std::vector<std::array<std::uint8_t, 3>>;  // red, green, blue

// The 256 colours of the sheet's palette from the head of "hlavsk.dat" (or of a sheet's BMP file,
// which copies it): entries of blue, green, red and a zero byte from byte 54, after the 14-byte
// file header and the 40-byte information header. `head` holds at least 1078 bytes.
PictureColours SheetPalette(const std::vector<std::uint8_t>& head);

// The PNG file of the canvas with the colours `palette` (at least as many as the highest index
// drawn). Throws DataError when memory runs out.
std::vector<std::uint8_t> CanvasPng(const Canvas& c, const PictureColours& palette,
                                    PngPacking packing);

}  // namespace skyrond
