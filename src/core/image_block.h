// An image saved from the page (SaveBlock) or loaded from an image table: width, height and one
// colour index per pixel, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace skyrond {

struct ImageBlock {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height colour indices, row by row, top row first

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace skyrond
