/*
 * Writes a Screen to a PNG file and reads it back through libpng to compare size, format, palette
 * and pixels with the screen itself. The failure test checks the full text of the DataError.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data_error.h"
#include "core/png_writer.h"
#include "png_read_back.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::ReadBack;
using testing::ReadPng;

TEST(WritePagePng, StoresColourIndicesAndTheCurrentPalette) {
  Screen screen;
  // Sixteen full-height stripes, 40 pixels wide, put all the colour indices on the page.
  for (int c = 0; c < 16; ++c) {
    screen.DrawLine(-320.0f + 40 * c, 239, -281.0f + 40 * c, 0, c, LineShape::kFilledBox);
  }
  screen.DrawCircle(0, -100, 80, 13);
  screen.TextAt(28, 10, "Skyrond");
  std::array<std::uint8_t, 768> registers{};
  for (int i = 0; i < 16; ++i) {
    // The colours go into the registers that the sixteen indices select, not into the first
    // sixteen registers.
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
  // Register levels run from 0 to 63 and are scaled to 0 to 255: index 15 holds 60, 3 and 31,
  // which become 243, 12 and 125.
  EXPECT_EQ(back.palette[15], (std::array<std::uint8_t, 3>{243, 12, 125}));
  EXPECT_TRUE(std::equal(back.pixels.begin(), back.pixels.end(), screen.Page().begin(),
                         screen.Page().end()));
}

TEST(WritePagePng, ReportsAFileThatCannotBeCreated) {
  // The folder "missing" does not exist, so creating the file fails.
  const std::string path = testing::MakeTempFolder() + "missing/page.png";
  try {
    WritePagePng(Screen{}, path);
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              path + ": the file cannot be written (No such file or directory)");
  }
}

}  // namespace
}  // namespace skyrond
