/*
 * Turns a canvas into PNG bytes, with the palette taken from the canvas's own bytes.
 */
#include "sheet/sheet_png.h"

#include "sheet/canvas_png.h"

namespace skyrond {

std::vector<std::uint8_t> SheetPng(const SheetCanvas& c) {
  return CanvasPng(c, SheetPalette(c.bytes), PngPacking::kFast);
}

}  // namespace skyrond
