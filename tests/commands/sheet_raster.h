// A sheet's files compared picture to picture: the BMP's pixels as colours through its palette,
// the PNG's as read back by libpng, and the PDF's page as poppler's pdftoppm rasterises it at
// 200 dpi (an independent reading of what libharu wrote).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyrond::testing {

// An RGB picture, top row first, three bytes a pixel.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// The sheet's BMP file (2000 x 1500, 8 bits, bottom row first) in colours.
Raster BmpRaster(const std::string& bmpBytes);
// An 8-bit palette PNG in colours.
Raster PngRaster(const std::string& path);
// The PDF's first page at 200 dpi, by `pdftoppm -r 200`; an empty raster when it fails.
Raster PdfRaster(const std::string& path);

// How many pixels of `picture` differ from `page` when it lies at (left, top) of the page.
int PixelsDiffering(const Raster& page, const Raster& picture, int left, int top);
// How many pixels of the page outside that place are not white.
int InkOutside(const Raster& page, const Raster& picture, int left, int top);

}  // namespace skyrond::testing
