// The observation sheet as a PNG picture, for viewing where BMP is awkward: the same pixels and
// palette as the sheet's BMP file, encoded from the canvas in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/sheet_canvas.h"

namespace skyrond {

// The PNG file of the canvas (its header written): 2000 x 1500, 8-bit palette, the 256 colours
// of the BMP palette, packed for speed. Throws DataError when memory runs out.
std::vector<std::uint8_t> SheetPng(const SheetCanvas& c);

}  // namespace skyrond
