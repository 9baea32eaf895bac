// Writes 8-bit palette PNG pictures: the page (each pixel's value is its colour index, the palette
// holds the 16 colours the indices currently show) and any other indexed picture.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen.h"

namespace skyrond {

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;                  // width x height, top row first
  std::vector<std::array<std::uint8_t, 3>> palette;  // 1..256 colours, red, green, blue
};

// Throws DataError("<path>: cannot write the picture: <reason>") when the file cannot be
// written; a half-written file is removed.
void WriteIndexedPng(const IndexedPicture& picture, const std::string& path);

// Throws DataError("<path>: cannot write the picture: <reason>") when the file cannot be
// written; a half-written file is removed.
void WritePagePng(const Screen& screen, const std::string& path);

}  // namespace skyrond
