/*
 * Checks how an error message is wrapped and drawn over a page. WrapText is tested alone through a
 * table of cases, while ErrorPage draws over a page of one uniform colour and the Screen it
 * returns is compared with that page pixel by pixel. The helpers turn 1-based text rows into bands
 * of 16 pixel rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/error_page.h"

namespace skyrond {
namespace {

struct WrapCase {
  const char* message;
  int width;
  std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtBlanksAndCutsLongWords) {
  EXPECT_EQ(WrapText(GetParam().message, GetParam().width), GetParam().lines);
}

// The width is inclusive: "skd/ki.dat: item 251" has exactly 20 characters and stays whole, while
// " ends" after "of 324: the file" would make 21.
INSTANTIATE_TEST_SUITE_P(
    Messages, Wrapping,
    ::testing::Values(WrapCase{"", 10, {}}, WrapCase{"one two three", 7, {"one two", "three"}},
                      WrapCase{"one  two", 80, {"one two"}},
                      WrapCase{"abcdefghij", 4, {"abcd", "efgh", "ij"}},
                      WrapCase{"ab cdefghij", 4, {"ab", "cdef", "ghij"}},
                      WrapCase{"first\nsecond line", 80, {"first", "second line"}},
                      WrapCase{"skd/ki.dat: item 251 of 324: the file ends early",
                               20,
                               {"skd/ki.dat: item 251", "of 324: the file", "ends early"}}));

// Rows of 16 pixels from text row first to last (1-based) are identical in both pages.
bool RowsEqual(const Screen& a, const Screen& b, int first, int last) {
  for (int py = 16 * (first - 1); py < 16 * last; ++py) {
    for (int px = 0; px < Screen::kWidth; ++px) {
      if (a.PhysicalPixel(px, py) != b.PhysicalPixel(px, py)) return false;
    }
  }
  return true;
}

// Whether text columns 2..79 of the row hold the colour anywhere.
bool RowHasColour(const Screen& page, int row, int colour) {
  for (int py = 16 * (row - 1); py < 16 * row; ++py) {
    // Leaves out columns 1 and 80, where the page's own colour 9 stays visible and would upset the
    // check on row 2.
    for (int px = 8; px < Screen::kWidth - 8; ++px) {
      if (page.PhysicalPixel(px, py) == colour) return true;
    }
  }
  return false;
}

// DrawLine takes logical coordinates with the origin at mid-page, so these corners fill all 640 by
// 480 pixels.
Screen PatternedPage() {
  Screen page;
  page.DrawLine(-320, -240, 319, 239, 9, LineShape::kFilledBox);
  return page;
}

TEST(ErrorPage, WritesTheMessageInRowsAndLeavesTheRestOfThePage) {
  Screen page = PatternedPage();
  Screen shown = ErrorPage(page, "skd/miesta.dat: the file is missing");
  // Row 2 blank, row 3 the message, row 4 blank, row 5 the hint, row 6 blank.
  EXPECT_TRUE(RowsEqual(shown, page, 1, 1));
  EXPECT_TRUE(RowsEqual(shown, page, 7, 30));
  EXPECT_TRUE(RowHasColour(shown, 3, 4));
  EXPECT_TRUE(RowHasColour(shown, 5, 7));
  EXPECT_FALSE(RowHasColour(shown, 2, 9));
  EXPECT_FALSE(RowHasColour(shown, 4, 4));
  // Columns 1 and 80 keep the page.
  for (int py = 16; py < 96; ++py) {
    EXPECT_EQ(shown.PhysicalPixel(0, py), 9);
    EXPECT_EQ(shown.PhysicalPixel(639, py), 9);
  }
}

TEST(ErrorPage, AVeryLongMessageStaysAboveTheLastRow) {
  std::string message;
  // Adds up to 2090 characters, more than rows 2 to 27 could hold at 78 columns (2028), so the
  // message cannot fit whole above the hint.
  for (int i = 0; i < 100; ++i) message += "word" + std::to_string(i) + " and more text ";
  Screen page = PatternedPage();
  Screen shown = ErrorPage(page, message);
  EXPECT_TRUE(RowsEqual(shown, page, 30, 30));
  EXPECT_TRUE(RowHasColour(shown, 28, 7));  // the hint comes last
}

TEST(ErrorPage, KeepsAReadablePaletteAndReplacesAnUnreadableOne) {
  Screen page = PatternedPage();
  Screen shown = ErrorPage(page, "x");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shown.IndexColour(i), page.IndexColour(i));

  // With all 256 entries equal, text in colours 4 and 7 could not be told from colour 0.
  page.SetPalette(std::array<std::uint8_t, 768>{});
  shown = ErrorPage(page, "x");
  EXPECT_NE(shown.IndexColour(0), shown.IndexColour(4));
  EXPECT_NE(shown.IndexColour(0), shown.IndexColour(7));
}

}  // namespace
}  // namespace skyrond
