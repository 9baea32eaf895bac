/*
 * Keeps a picture as packed RGB bytes, three per pixel with the top row first, and hands them to
 * libpng. All drawing goes through Set, which does the clipping, so boxes, outlines and lines may
 * run over the edges.
 */
#include "rgb_picture.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "core/data_error.h"

namespace skyrond::art {

RgbPicture::RgbPicture(int width, int height, Rgb background)
    : width_(width), height_(height), rgb_(static_cast<std::size_t>(width * height * 3)) {
  FillBox(0, 0, width, height, background);
}

void RgbPicture::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const auto at = static_cast<std::size_t>((y * width_ + x) * 3);
  rgb_[at] = colour.red;
  rgb_[at + 1] = colour.green;
  rgb_[at + 2] = colour.blue;
}

void RgbPicture::FillBox(int x, int y, int width, int height, Rgb colour) {
  for (int j = y; j < y + height; ++j) {
    for (int i = x; i < x + width; ++i) Set(i, j, colour);
  }
}

void RgbPicture::Outline(int x, int y, int width, int height, Rgb colour) {
  FillBox(x, y, width, 1, colour);
  FillBox(x, y + height - 1, width, 1, colour);
  FillBox(x, y, 1, height, colour);
  FillBox(x + width - 1, y, 1, height, colour);
}

void RgbPicture::Line(int x1, int y1, int x2, int y2, int pen, Rgb colour) {
  // One step per pixel along the longer axis leaves no gaps. From (0, 0) to (4, 2) there are 4
  // steps, and y runs 0, 0, 1, 1, 2 as the division truncates. Equal end points give 0 steps and a
  // single pen square, so a stroke of length zero shows as a dot.
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i) {
    const int x = steps == 0 ? x1 : x1 + (x2 - x1) * i / steps;
    const int y = steps == 0 ? y1 : y1 + (y2 - y1) * i / steps;
    FillBox(x - pen / 2, y - pen / 2, pen, pen, colour);
  }
}

void RgbPicture::WritePng(const std::string& path) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGB;
  // The row stride is width * 3 because rows are stored without padding.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb_.data(), width_ * 3, nullptr)) {
    const std::string reason = image.message;
    png_image_free(&image);
    throw DataError(path + ": cannot write the picture: " + reason);
  }
}

}  // namespace skyrond::art
