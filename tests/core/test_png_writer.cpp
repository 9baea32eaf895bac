#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data_error.h"
#include "core/png_writer.h"
#include "test_paths.h"

namespace skyrond {
namespace {

struct ReadBack {
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> pixels;
};

// Fills result from an open PNG file; false when libpng finds an error.
bool DecodePng(std::FILE* file, ReadBack& result) {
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

ReadBack ReadPng(const std::string& path) {
  ReadBack result;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  EXPECT_TRUE(file != nullptr) << path;
  if (file != nullptr) {
    EXPECT_TRUE(DecodePng(file.get(), result)) << path;
  }
  return result;
}

TEST(WritePagePng, StoresColourIndicesAndTheCurrentPalette) {
  Screen screen;
  for (int c = 0; c < 16; ++c) {
    screen.DrawLine(-320.0f + 40 * c, 239, -281.0f + 40 * c, 0, c, LineShape::kFilledBox);
  }
  screen.DrawCircle(0, -100, 80, 13);
  screen.TextAt(28, 10, "Skyrond");
  std::array<std::uint8_t, 768> registers{};
  for (int i = 0; i < 16; ++i) {
    const int r = Screen::RegisterOfIndex(i);
    registers[3 * r] = static_cast<std::uint8_t>(4 * i);
    registers[3 * r + 1] = static_cast<std::uint8_t>(63 - 4 * i);
    registers[3 * r + 2] = 31;
  }
  screen.SetPalette(registers);
  const std::string path = testing::MakeTempFolder() + "page.png";

  WritePagePng(screen, path);

  const ReadBack back = ReadPng(path);
  EXPECT_EQ(back.width, 640);
  EXPECT_EQ(back.height, 480);
  EXPECT_EQ(back.bitDepth, 8);
  EXPECT_EQ(back.colourType, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(back.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back.palette[i], screen.IndexColour(i)) << i;
  EXPECT_EQ(back.palette[15], (std::array<std::uint8_t, 3>{243, 12, 125}));
  EXPECT_TRUE(std::equal(back.pixels.begin(), back.pixels.end(), screen.Page().begin(),
                         screen.Page().end()));
}

TEST(WritePagePng, ReportsAFileThatCannotBeCreated) {
  const std::string path = testing::MakeTempFolder() + "missing/page.png";
  try {
    WritePagePng(Screen{}, path);
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(path + ": cannot write the picture: ", 0), 0u)
        << e.what();
  }
}

TEST(WritePagePng, ReportsAFullDevice) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  EXPECT_THROW(WritePagePng(Screen{}, "/dev/full"), DataError);
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
}  // namespace skyrond
