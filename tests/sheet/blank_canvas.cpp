/*
 * Makes a sheet canvas in memory with the sheet's own header writer, then lists its pixels of one
 * colour or copies its pixel bytes for comparison.
 */
#include "blank_canvas.h"

namespace skyrond::sheettest {

SheetCanvas BlankCanvas(int pen) {
  SheetCanvas c;
  // The page colour is the pen while the header is written; the caller's pen is set only
  // afterwards.
  c.penColour = kSheetBackground;
  WriteSheetHeader(c, std::vector<std::uint8_t>(kSheetPixelOffset, 0));
  c.penColour = pen;
  c.penWidth = 1;
  return c;
}

std::vector<int> ColumnsOf(const Canvas& c, int y, int colour) {
  std::vector<int> columns;
  for (int x = 0; x < c.width; ++x) {
    if (SheetGetPixel(c, x, y) == colour) columns.push_back(x);
  }
  return columns;
}

std::vector<Pixel> PixelsOf(const Canvas& c, int colour) {
  std::vector<Pixel> pixels;
  // Row by row from y 0, so the list's order is fixed.
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (SheetGetPixel(c, x, y) == colour) pixels.push_back({x, y});
    }
  }
  return pixels;
}

std::vector<std::uint8_t> PixelBytes(const SheetCanvas& c) {
  return {c.bytes.begin() + kSheetPixelOffset, c.bytes.end()};
}

}  // namespace skyrond::sheettest
