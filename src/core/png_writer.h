// 8-bit palette PNG pictures: the page (each pixel's value is its colour index, the palette holds
// the 16 colours the indices currently show) and any other indexed picture, encoded in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen.h"

namespace skyrond {

// A picture of one palette index per pixel, as it lies in memory: `topRow` points to the first
// byte of its top row, and `rowStep` bytes lead from a row to the one below it (negative for a
// picture stored bottom row first, as a BMP file is).
struct IndexedPicture {
  int width = 0;
  int height = 0;
  const std::uint8_t* topRow = nullptr;
  std::ptrdiff_t rowStep = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;  // 1..256 colours, red, green, blue
};

enum class PngPacking {
  kSmall,  // libpng's default compression
  kFast,   // zlib level 1 with run-length matches only: several times faster on pictures with
           // long runs of one colour (the sheet, the page), at a slightly larger file
};

// The PNG file's bytes. Throws DataError("the picture cannot be encoded as PNG (<reason>)"),
// which only a lack of memory causes.
std::vector<std::uint8_t> EncodeIndexedPng(const IndexedPicture& picture, PngPacking packing);

// Writes the page as the PNG file `path`, packed fast, through ReplaceFile (a link at the name is
// replaced, never followed). Throws FileWriteError naming the file and the reason.
void WritePagePng(const Screen& screen, const std::string& path);

}  // namespace skyrond
