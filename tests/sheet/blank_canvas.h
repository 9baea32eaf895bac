// Canvases for the tests of the sheet's primitives: a blank page and ways to read it back.
#pragma once

#include <cstdint>
#include <vector>

#include "sheet/sheet_canvas.h"

namespace skyrond::sheettest {

// A canvas whose pixels are all the page colour 15, with pen colour `pen` and pen width 1.
SheetCanvas BlankCanvas(int pen = 4);

// The pixels of row y that have the colour.
std::vector<int> ColumnsOf(const Canvas& c, int y, int colour);
// Every pixel of the colour, as (x, y) pairs.
struct Pixel {
  int x, y;
  bool operator==(const Pixel&) const = default;
};
std::vector<Pixel> PixelsOf(const Canvas& c, int colour);
// The pixel bytes only (the header left out).
std::vector<std::uint8_t> PixelBytes(const SheetCanvas& c);

}  // namespace skyrond::sheettest
