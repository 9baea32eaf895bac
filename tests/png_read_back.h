// Reading a PNG written by the program back into its colour indices, for the tests that look at
// a picture: a palette PNG holds one colour index per pixel.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace skyrond::testing {

struct ReadBack {
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> pixels;
};

// Fills result from an open PNG file; false when libpng finds an error.
inline bool DecodePng(std::FILE* file, ReadBack& result) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  result.width = static_cast<int>(png_get_image_width(png, info));
  result.height = static_cast<int>(png_get_image_height(png, info));
  result.bitDepth = png_get_bit_depth(png, info);
  result.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i) {
    result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  }
  png_bytepp rows = png_get_rows(png, info);
  for (int y = 0; y < result.height; ++y) {
    result.pixels.insert(result.pixels.end(), rows[y], rows[y] + result.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

inline ReadBack ReadPng(const std::string& path) {
  ReadBack result;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  EXPECT_TRUE(file != nullptr) << path;
  if (file != nullptr) {
    EXPECT_TRUE(DecodePng(file.get(), result)) << path;
  }
  return result;
}

}  // namespace skyrond::testing
