// A canvas of any size as a PNG: its rows top first, its bytes as the colour indices, the colours
// of the sheet's palette.
#include <gtest/gtest.h>

#include "png_read_back.h"
#include "sheet/canvas_png.h"
#include "sheet/sheet_file.h"
#include "test_paths.h"

namespace skyrond {
namespace {

TEST(CanvasPng, RowsComeTopFirstWithTheSheetPalette) {
  Canvas c = MakeCanvas(7, 3);
  c.penColour = 4;
  SheetSetPixel(c, 0, 0);  // bottom left
  c.penColour = 200;
  SheetSetPixel(c, 6, 2);  // top right
  const PictureColours palette = SheetPalette(ReadSheetTemplate(testing::DataFolder()));
  ASSERT_EQ(palette.size(), 256u);
  EXPECT_EQ(palette[15], (std::array<std::uint8_t, 3>{255, 255, 255}));  // the page
  EXPECT_EQ(palette[4], (std::array<std::uint8_t, 3>{200, 0, 0}));       // the picked shower

  const std::string path = testing::MakeTempFolder() + "c.png";
  const std::vector<std::uint8_t> png = CanvasPng(c, palette, PngPacking::kSmall);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(png.data(), 1, png.size(), file);
  std::fclose(file);

  const testing::ReadBack back = testing::ReadPng(path);
  EXPECT_EQ(back.width, 7);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.palette, palette);
  std::vector<std::uint8_t> expected(21, 15);
  expected[6] = 200;    // the top row comes first
  expected[2 * 7] = 4;  // the bottom row last
  EXPECT_EQ(back.pixels, expected);
}

}  // namespace
}  // namespace skyrond
