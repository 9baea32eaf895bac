// A written sheet read back for the tests: the file's bytes and its pixels by sheet coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyrond::sheettest {

struct SheetPicture {
  std::vector<std::uint8_t> bytes;

  // Colour index of pixel (x, y): x from the left, y from the bottom.
  int At(int x, int y) const;
  // How many pixels of the colour lie in the box x1..x2, y1..y2 (ends included).
  int CountIn(int colour, int x1, int y1, int x2, int y2) const;
};

// Reads the file; fails the test when it is not a whole sheet (the picture is then padded, so
// reading it stays safe).
SheetPicture ReadSheetPicture(const std::string& path);

// The colours the sheet draws with.
namespace colour {
constexpr int kBlack = 0;
constexpr int kFrame = 1;
constexpr int kDaytime = 2;
constexpr int kPicked = 4;
constexpr int kMoonDown = 8;
constexpr int kMoonUp = 14;
constexpr int kPage = 15;
constexpr int kAntihelion = 40;
constexpr int kMilkyWay = 60;
}  // namespace colour

}  // namespace skyrond::sheettest
