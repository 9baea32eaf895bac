/*
 * Turns the sheet's stored palette and bottom-up pixels into the colour order and top-down rows
 * that the PNG encoder is given.
 */
#include "sheet/canvas_png.h"

namespace skyrond {
namespace {

constexpr int kPaletteOffset = 54;
constexpr int kPaletteSize = 256;

}  // namespace

PictureColours SheetPalette(const std::vector<std::uint8_t>& head) {
  PictureColours colours;
  for (int i = 0; i < kPaletteSize; ++i) {
    // Entry 1 starts at byte 58, and entry 255 ends at byte 1077.
    const std::uint8_t* entry = &head[kPaletteOffset + 4 * i];
    colours.push_back({entry[2], entry[1], entry[0]});
  }
  return colours;
}

std::vector<std::uint8_t> CanvasPng(const Canvas& c, const PictureColours& palette,
                                    PngPacking packing) {
  IndexedPicture picture;
  picture.width = c.width;
  picture.height = c.height;
  // The canvas holds the bottom row first.
  picture.topRow = &c.bytes[CanvasPixelIndex(c, 0, c.height - 1)];
  // Rows are walked backwards through memory: with width 100 and height 50, the top row starts
  // 4900 bytes after the first pixel.
  picture.rowStep = -c.width;
  picture.palette = palette;
  return EncodeIndexedPng(picture, packing);
}

}  // namespace skyrond
