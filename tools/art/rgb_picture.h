// A small true-colour picture for the previews, written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print_palette.h"

namespace skyrond::art {

class RgbPicture {
 public:
  RgbPicture(int width, int height, Rgb background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels outside the picture are ignored.
  void Set(int x, int y, Rgb colour);
  void FillBox(int x, int y, int width, int height, Rgb colour);
  void Outline(int x, int y, int width, int height, Rgb colour);
  // A line of a square pen `pen` pixels wide; x y are picture pixels, y down.
  void Line(int x1, int y1, int x2, int y2, int pen, Rgb colour);

  // Throws DataError naming the file when it cannot be written.
  void WritePng(const std::string& path) const;

 private:
  int width_, height_;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace skyrond::art
