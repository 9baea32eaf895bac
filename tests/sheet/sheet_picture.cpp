/*
 * Loads a written sheet whole and looks pixels up by computing their byte offset.
 */
#include "sheet_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "sheet/sheet_canvas.h"

namespace skyrond::sheettest {

int SheetPicture::At(int x, int y) const {
  // One byte per pixel with the bottom row first: At(2, 1) reads kSheetPixelOffset + kSheetWidth +
  // 2.
  return bytes[static_cast<std::size_t>(kSheetPixelOffset + y * kSheetWidth + x)];
}

int SheetPicture::CountIn(int colour, int x1, int y1, int x2, int y2) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) n += At(x, y) == colour ? 1 : 0;
  }
  return n;
}

SheetPicture ReadSheetPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  SheetPicture picture{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
  EXPECT_EQ(picture.bytes.size(), static_cast<std::size_t>(kSheetFileSize)) << path;
  // The size check above does not stop the test, so a short file is filled with zeros.
  picture.bytes.resize(kSheetFileSize);
  return picture;
}

}  // namespace skyrond::sheettest
