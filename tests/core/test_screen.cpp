/*
 * Draws on a Screen and then checks the page pixel by pixel. Two coordinate systems meet here:
 * drawing calls take logical points with y growing upwards, while SetClip and PhysicalPixel count
 * pixels from the top left corner. The helpers pick out shapes by scanning the whole page for one
 * colour, so a test gives the things it wants to tell apart different colours. Clip rectangle,
 * graphics point, text colour and turtle colour carry over from one call to the next, which is why
 * many table tests use a fresh Screen for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/screen.h"
#include "core/text_font.h"

namespace skyrond {
namespace {

using Point = std::pair<int, int>;  // logical x, y

// Arc angles are given in radians.
constexpr float kPi = 3.14159265f;

// Logical points of colour c, relative to origin.
std::set<Point> PagePoints(const Screen& s, int c, Point origin = {0, 0}) {
  std::set<Point> points;
  for (int py = 0; py < Screen::kHeight; ++py) {
    for (int px = 0; px < Screen::kWidth; ++px) {
      if (s.PhysicalPixel(px, py) == c) {
        // Undoes the logical mapping: pixel (0, 0) is the point (-320, 239), and pixel (320, 239)
        // is the point (0, 0).
        points.emplace(px - 320 - origin.first, 239 - py - origin.second);
      }
    }
  }
  return points;
}

// Smallest and largest x, then smallest and largest y.
std::array<int, 4> PointExtent(const std::set<Point>& points) {
  // The start values lie outside the page's coordinates, so the first point replaces all four. An
  // empty set returns them unchanged, with the minimum above the maximum.
  std::array<int, 4> e{1000, -1000, 1000, -1000};
  for (const auto& [x, y] : points) {
    e = {std::min(e[0], x), std::max(e[1], x), std::min(e[2], y), std::max(e[3], y)};
  }
  return e;
}

// GoogleTest builds a new fixture for each test, so the screen starts out fresh. The helpers
// rescan the whole page on each call, so their results always show its current state.
class ScreenTest : public ::testing::Test {
 protected:
  std::set<Point> PointsOf(int c) const { return PagePoints(screen, c); }
  int Count(int c) const { return static_cast<int>(PointsOf(c).size()); }
  std::array<int, 4> Extent(int c) const { return PointExtent(PointsOf(c)); }

  Screen screen;
};

// Halves go to the even pixel: x 0.5 is 320.5 and becomes 320, while 1.5 is 321.5 and becomes 322.
// For y the rounding comes after the flip, so 0.5 and 1.5, at 238.5 and 237.5, both land on row
// 238.
TEST_F(ScreenTest, LogicalPointsMapToPhysicalPixelsWithRounding) {
  struct Case {
    float x, y;
    int px, py;
  } cases[] = {
      {-320, 239, 0, 0},   {319, -240, 639, 479}, {0, 0, 320, 239},     {-320, -240, 0, 479},
      {0.4f, 0, 320, 239}, {0.6f, 0, 321, 239},   {0.5f, 0, 320, 239},  {1.5f, 0, 322, 239},
      {0, 0.5f, 320, 238}, {0, 1.5f, 320, 238},   {0, -0.6f, 320, 240},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Screen::ToPx(c.x), c.px) << c.x;
    EXPECT_EQ(Screen::ToPy(c.y), c.py) << c.y;
    Screen s;
    s.SetPixel(c.x, c.y, 9);
    EXPECT_EQ(s.PhysicalPixel(c.px, c.py), 9) << c.x << " " << c.y;
  }
}

// Neither 1e30 nor NaN can be converted to an int. The test fixes no positions, it only asks that
// the calls return and that something was painted.
TEST_F(ScreenTest, WildCoordinatesDoNotCrash) {
  screen.DrawLine(-1e30f, 0, 1e30f, 5, 3);
  screen.DrawLine(std::nanf(""), 0, 10, 10, 3);
  screen.DrawCircle(0, 0, 1e9f, 3);
  EXPECT_GT(Count(3), 0);
}

TEST_F(ScreenTest, TextCellsArePaintedWholeInTextColourAndBackground) {
  // The page is filled with colour 5 first, so that background pixels painted as 0 can be told
  // from pixels the text never touched.
  screen.DrawLine(-320, 239, 319, -240, 5, LineShape::kFilledBox);
  screen.SetTextColour(7);
  // Codes above 127 need the cast because char may be signed; the final 0 ends the string.
  const char text[] = {'A', 'g', static_cast<char>(219), static_cast<char>(248), 0};
  screen.TextAt(2, 3, text);
  for (int i = 0; i < 4; ++i) {
    const std::uint8_t* glyph = TextGlyph(static_cast<unsigned char>(text[i]));
    for (int r = 0; r < 16; ++r) {
      for (int b = 0; b < 8; ++b) {
        // Bit 7 of a glyph row is its leftmost pixel. Rows and columns of text count from 1 and
        // cells are 8 by 16 pixels, so row 2, column 3 starts at pixel (16, 16).
        const int expected = (glyph[r] & (0x80 >> b)) ? 7 : 0;
        ASSERT_EQ(screen.PhysicalPixel(8 * (2 + i) + b, 16 + r), expected) << i << " " << r;
      }
    }
  }
  // Neighbouring cells keep the drawing.
  EXPECT_EQ(screen.PhysicalPixel(15, 20), 5);
  // The four cells cover pixels 16 to 47 across and 16 to 31 down; the probes lie one pixel beyond
  // each side.
  EXPECT_EQ(screen.PhysicalPixel(48, 20), 5);
  EXPECT_EQ(screen.PhysicalPixel(20, 15), 5);
  EXPECT_EQ(screen.PhysicalPixel(20, 32), 5);
}

TEST_F(ScreenTest, FontHasTheCharactersTheProgramShows) {
  const std::uint8_t* block = TextGlyph(219);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(block[r], 0xFF) << r;
  for (int code : {32, 0}) {
    for (int r = 0; r < 16; ++r) EXPECT_EQ(TextGlyph(static_cast<unsigned char>(code))[r], 0);
  }
  // Counts the set pixels of a glyph, which is enough to tell a blank from a drawn character and
  // to compare how dense two glyphs are.
  auto bits = [](unsigned char code) {
    int n = 0;
    for (int r = 0; r < 16; ++r) n += std::popcount(TextGlyph(code)[r]);
    return n;
  };
  for (int code = 33; code <= 126; ++code) EXPECT_GT(bits(code), 0) << code;
  for (int code : {176, 177, 178, 179, 196, 248}) EXPECT_GT(bits(code), 0) << code;
  // The three shading characters must get denser in this order.
  EXPECT_LT(bits(176), bits(177));
  EXPECT_LT(bits(177), bits(178));
  // 196 is one horizontal stroke, 179 one vertical stroke.
  EXPECT_EQ(bits(196), 8);
  EXPECT_EQ(bits(179), 16);
}

// The grid has 30 rows of 80 columns, both counted from 1, so row 31 and column 0 do not exist. Of
// "AB" at column 80 only the first letter has a cell, which leaves the pixels of a single A in
// colour 15, the text colour of a new screen.
TEST_F(ScreenTest, TextOutsideTheGridIsLeftOut) {
  screen.TextAt(31, 1, "A");
  screen.TextAt(0, 1, "A");
  screen.TextAt(30, 80, "AB");  // only the A fits
  int bits = 0;
  for (int r = 0; r < 16; ++r) bits += std::popcount(TextGlyph('A')[r]);
  EXPECT_EQ(Count(15), bits);
  // The last cell is the bottom right one: x from 312 to 319 and y from -240 to -225.
  EXPECT_GE(Extent(15)[0], 319 - 7);
  EXPECT_LE(Extent(15)[3], -240 + 15);
}

TEST_F(ScreenTest, GetPixelIsMinusOneOutsideTheClipRectangle) {
  screen.DrawLine(-320, 239, 319, -240, 6, LineShape::kFilledBox);
  // The corners are physical pixels and belong to the rectangle. In logical points it covers x
  // from -220 to -121 and y from 90 to 139, so the cases probe both sides of these edges.
  screen.SetClip(100, 100, 199, 149);
  const struct {
    float x, y;
    int colour;
  } cases[] = {
      {-220, 139, 6},  {-121, 90, 6},  {-221, 139, -1}, {-120, 139, -1},
      {-200, 140, -1}, {-200, 89, -1}, {500, 0, -1},    {0, 300, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(screen.GetPixel(c.x, c.y), c.colour) << c.x << " " << c.y;
  screen.SetClip(0, 0, 639, 479);
  // The clip rectangle only hid the pixel; its colour is still on the page.
  EXPECT_EQ(screen.GetPixel(-221, 139), 6);
}

TEST_F(ScreenTest, DashPatternIsAppliedFromBitFifteenAndRepeats) {
  const struct {
    std::uint16_t dash;
    const char* first20;
  } cases[] = {
      {0xAAAA, "10101010101010101010"},
      {0xF0F0, "11110000111100001111"},
      {0x8000, "10000000000000001000"},
      {0xFFFF, "11111111111111111111"},
  };
  for (const auto& c : cases) {
    Screen s;
    // Twenty pixels are more than the 16 bits of the pattern, so the last four show it starting
    // again: 0x8000 sets pixel 0 and then pixel 16.
    s.DrawLine(-100, 0, -81, 0, 2, LineShape::kLine, c.dash);
    std::string seen;
    for (int i = 0; i < 20; ++i) seen += s.GetPixel(-100.0f + i, 0) == 2 ? '1' : '0';
    EXPECT_EQ(seen, c.first20) << std::hex << c.dash;
    // Drawn backwards the pattern starts at the other end.
    Screen back;
    back.DrawLine(-81, 0, -100, 0, 2, LineShape::kLine, c.dash);
    std::string reversed;
    for (int i = 0; i < 20; ++i) reversed += back.GetPixel(-81.0f - i, 0) == 2 ? '1' : '0';
    EXPECT_EQ(reversed, c.first20) << std::hex << c.dash;
  }
}

TEST_F(ScreenTest, DashedBoxOutlineRunsThePatternAround) {
  screen.DrawLine(0, 0, 9, -9, 4, LineShape::kBox, 0xAAAA);
  // 36 outline pixels, every other one drawn.
  EXPECT_EQ(Count(4), 18);
  EXPECT_EQ(screen.GetPixel(0, 0), 4);
  EXPECT_EQ(screen.GetPixel(1, 0), 0);
  EXPECT_EQ(screen.GetPixel(5, -5), 0);
}

// A line has one pixel for each step along its longer side, so (0, 0) to (10, 3) takes 11. The box
// from (0, 0) to (10, 5) is 11 by 6 pixels: 66 when filled, and 2 * 11 + 2 * 4 = 30 as an outline.
// A box with no width or height shrinks to a line of 6 pixels without counting any twice.
TEST_F(ScreenTest, LinesAndBoxesCoverTheirPixelsAndMoveTheGraphicsPoint) {
  const struct {
    LineShape shape;
    float x1, y1, x2, y2;
    int pixels;
  } cases[] = {
      {LineShape::kLine, 0, 0, 10, 0, 11},  {LineShape::kLine, 0, 0, 0, -10, 11},
      {LineShape::kLine, 0, 0, 10, 10, 11}, {LineShape::kLine, 0, 0, 10, 3, 11},
      {LineShape::kLine, 5, 5, 5, 5, 1},    {LineShape::kBox, 0, 0, 10, 5, 30},
      {LineShape::kBox, 10, 5, 0, 0, 30},   {LineShape::kFilledBox, 0, 0, 10, 5, 66},
      {LineShape::kBox, 0, 0, 0, 5, 6},     {LineShape::kBox, 0, 0, 5, 0, 6},
  };
  for (const auto& c : cases) {
    Screen s;
    s.DrawLine(c.x1, c.y1, c.x2, c.y2, 3, c.shape);
    int n = 0;
    for (auto p : s.Page()) n += p == 3;
    EXPECT_EQ(n, c.pixels) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    EXPECT_EQ(s.GetPixel(c.x1, c.y1), 3);
    EXPECT_EQ(s.GetPixel(c.x2, c.y2), 3);
    EXPECT_EQ(s.GraphicsX(), c.x2);
    EXPECT_EQ(s.GraphicsY(), c.y2);
  }
}

TEST_F(ScreenTest, DrawLineToStartsAtTheGraphicsPoint) {
  // SetPixel also moves the graphics point, so the first DrawLineTo starts here and paints over
  // this pixel.
  screen.SetPixel(-5, -5, 1);
  screen.DrawLineTo(5, -5, 2);
  screen.DrawLineTo(5, 5, 2);
  EXPECT_EQ(screen.GetPixel(-5, -5), 2);
  EXPECT_EQ(screen.GetPixel(5, 0), 2);
  // Two lines of 11 pixels share the corner at (5, -5).
  EXPECT_EQ(Count(2), 21);
}

TEST_F(ScreenTest, FloodFillStopsAtTheBorderColour) {
  screen.DrawLine(-50, 50, 50, -50, 8, LineShape::kBox);
  screen.DrawLine(-10, 10, 10, -10, 4, LineShape::kBox);  // not a border: painted over
  screen.FloodFill(0, 0, 15, 8);
  // The box is 101 pixels wide and high. Its outline takes 400 pixels and leaves 99 by 99 inside,
  // including those of the small box.
  EXPECT_EQ(Count(15), 99 * 99);
  EXPECT_EQ(Count(8), 400);
  EXPECT_EQ(screen.GetPixel(-51, 0), 0);
  EXPECT_EQ(screen.GetPixel(60, 60), 0);
}

TEST_F(ScreenTest, FloodFillDoesNotLeakThroughADiagonalStepOutline) {
  // Circles and slanted lines are closed only diagonally; the fill is 4-connected.
  screen.DrawCircle(0, 0, 60, 8);
  screen.DrawLine(-70, -70, 70, 60, 8);
  // The slanted line passes x = 0 at y = -5, so this seed lies in the lower part of the circle.
  // The probe at (0, 40) is in the upper part and shows that the line holds the fill back; the
  // next two are outside the circle.
  screen.FloodFill(0, -20, 15, 8);
  EXPECT_EQ(screen.GetPixel(0, 40), 0);
  EXPECT_EQ(screen.GetPixel(0, 100), 0);
  EXPECT_EQ(screen.GetPixel(-300, 200), 0);
  EXPECT_EQ(screen.GetPixel(20, -40), 15);
  const auto e = Extent(15);
  EXPECT_GE(e[0], -60);
  EXPECT_LE(e[1], 60);
  EXPECT_GE(e[2], -60);
}

TEST_F(ScreenTest, FloodFillWithoutBorderUsesThePaintColourAndEndsOnPaintedPixels) {
  screen.DrawCircle(0, 0, 30, 10);
  // With no border given, the circle is both the border and already in the paint colour, so the
  // count below takes in the outline too. The area of about 2827 pixels lies between the two
  // bounds.
  screen.FloodFill(0, 0, 10);
  const int inside = Count(10);
  EXPECT_GT(inside, 2500);
  EXPECT_LT(inside, 3000);
  screen.FloodFill(0, 0, 10);     // seed on the paint colour: nothing to do
  // Colour 8 is nowhere on the page, so nothing stops this fill. It has to pass through pixels
  // that already have the paint colour, or it would end at its seed.
  screen.FloodFill(0, 0, 10, 8);  // the paint colour inside a larger region: fills the page
  EXPECT_EQ(Count(10), Screen::kWidth * Screen::kHeight);
}

// Fills whose paint differs from the border mark the pixels they visit; the marks of one fill
// never stop a later one, also after the marks have been cleared for reuse.
TEST_F(ScreenTest, ManyFillsInARowEachFillTheWholeRegion) {
  screen.DrawLine(-50, 50, 50, -50, 8, LineShape::kBox);
  for (int fill = 0; fill < 600; ++fill) {
    // Alternating two colours makes each fill repaint the region. With a single colour the count
    // would stay right even if a later fill did nothing.
    const int paint = 1 + fill % 2;
    screen.FloodFill(0, 0, paint, 8);
    ASSERT_EQ(Count(paint), 99 * 99) << "fill " << fill;
  }
}

TEST_F(ScreenTest, FloodFillStaysInsideTheClipRectangle) {
  // Pixels 300 to 339 by 200 to 279, which is 40 by 80. The first seed is pixel (320, 239),
  // inside; the second is pixel (20, 39), outside.
  screen.SetClip(300, 200, 339, 279);
  screen.FloodFill(0, 0, 15, 8);
  EXPECT_EQ(Count(15), 40 * 80);
  screen.FloodFill(-300, 200, 14, 8);  // seed outside: nothing
  EXPECT_EQ(Count(14), 0);
}

TEST_F(ScreenTest, TurtleStringsOfTheProgramDrawTheirMarks) {
  // The letters u, d, l and r move straight; e, f, g and h move diagonally up right, down right,
  // down left and up left. A b before a move draws nothing, and an n returns to where the move
  // began. In the second string bl-23 goes 23 to the right, bd+1 one down, e2 draws from (23, -1)
  // to (25, 1), and the last bl, having no number, goes one left to (24, 1). Capitals and blanks
  // are accepted.
  const struct {
    const char* commands;
    std::set<Point> pixels;  // relative to the start point
    Point end;
  } cases[] = {
      {"c1r2e2u2h2l2d5",
       {{0, 0},
        {1, 0},
        {2, 0},
        {3, 1},
        {4, 2},
        {4, 3},
        {4, 4},
        {3, 5},
        {2, 6},
        {1, 6},
        {0, 6},
        {0, 5},
        {0, 4},
        {0, 3},
        {0, 2},
        {0, 1}},
       {0, 1}},
      {"c1bl-23bd+1e2bl", {{23, -1}, {24, 0}, {25, 1}}, {24, 1}},
      {"c1bl-23bd+1e2bl-23bd+2e2bl-2g2",
       {{23, -1}, {24, 0}, {25, 1}, {48, -1}, {49, 0}, {50, 1}, {52, 1}, {51, 0}, {50, -1}},
       {50, -1}},
      {"C1NU3NR3F1", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {1, -1}}, {1, -1}},
      {"c1 g2 h2 ", {{0, 0}, {-1, -1}, {-2, -2}, {-3, -1}, {-4, 0}}, {-4, 0}},
  };
  for (const auto& c : cases) {
    Screen s;
    // Starting away from the origin shows that the moves are relative; the same point is
    // subtracted again when the pixels are collected.
    s.SetGraphicsPoint(-191, 48);
    s.DrawTurtle(c.commands);
    const std::set<Point> seen = PagePoints(s, 1, {-191, 48});
    EXPECT_EQ(seen, c.pixels) << c.commands;
    EXPECT_EQ(s.GraphicsX(), -191.0f + c.end.first) << c.commands;
    EXPECT_EQ(s.GraphicsY(), 48.0f + c.end.second) << c.commands;
  }
}

// Until a c command is given the pen draws in the text colour. A c command outlasts its own
// string: the u4 of the next call draws in colour 4, beginning at (4, 0) where r4 ended, and so
// repaints that pixel.
TEST_F(ScreenTest, TurtlePenStartsInTextColourAndKeepsItsColourCommand) {
  screen.SetTextColour(6);
  screen.SetGraphicsPoint(0, 0);
  screen.DrawTurtle("r4");
  EXPECT_EQ(Count(6), 5);
  screen.DrawTurtle("c4");
  screen.DrawTurtle("u4");
  EXPECT_EQ(screen.GetPixel(4, 4), 4);
  EXPECT_EQ(screen.GetPixel(4, 0), 4);
}

TEST_F(ScreenTest, MalformedTurtleStringsAreRejected) {
  // An unknown letter, a colour without a number, a sign without digits, and an unknown letter
  // after a valid command.
  for (const char* bad : {"x3", "c", "u-", "r2q"}) {
    EXPECT_THROW(screen.DrawTurtle(bad), std::invalid_argument) << bad;
  }
}

TEST_F(ScreenTest, CirclesAndEllipsesReachTheirRadii) {
  // The radius is the longer half axis: aspect 0.5 with radius 20 gives 20 across and 10 up,
  // aspect 2 gives 10 across and 20 up. An aspect of 0 in this table only selects DrawCircle.
  const struct {
    float r, aspect;
    std::array<int, 4> extent;  // min x, max x, min y, max y
  } cases[] = {
      {10, 0, {-10, 10, -10, 10}}, {20, 0.5f, {-20, 20, -10, 10}}, {20, 2, {-10, 10, -20, 20}},
      {20, 1, {-20, 20, -20, 20}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Screen s;
    if (c.aspect == 0) {
      s.DrawCircle(30, -40, c.r, 12);
    } else {
      s.DrawEllipse(30, -40, c.r, 12, c.aspect);
    }
    const auto e = PointExtent(PagePoints(s, 12, {30, -40}));
    EXPECT_EQ(e, c.extent) << c.r << " " << c.aspect;
    // The graphics point ends at the centre, not on the outline.
    EXPECT_EQ(s.GraphicsX(), 30);
    EXPECT_EQ(s.GraphicsY(), -40);
  }
}

TEST_F(ScreenTest, CircleOutlineIsAClosedRingWithoutGaps) {
  screen.DrawCircle(0, 0, 25, 9);
  for (const auto& [x, y] : PointsOf(9)) {
    const double d = std::hypot(x, y);
    // Outline pixels may lie up to 0.75 from the true radius because of rounding to whole pixels.
    EXPECT_NEAR(d, 25, 0.75) << x << " " << y;
  }
  // A fill from outside does not get in.
  screen.FloodFill(-300, 200, 14, 9);
  EXPECT_EQ(screen.GetPixel(0, 0), 0);
}

TEST_F(ScreenTest, ArcsCoverOnlyTheirAnglesCounterClockwise) {
  // Angles run counter-clockwise from the right. The third case starts at 3 pi/2 and ends at pi/2,
  // so it passes through 0 and touches the bottom, right and top but not the left.
  const struct {
    float start, end;
    bool right, top, left, bottom;  // which axis points the arc reaches
  } cases[] = {
      {0, kPi / 2, true, true, false, false},
      {kPi / 2, kPi, false, true, true, false},
      {3 * kPi / 2, kPi / 2, true, true, false, true},
      {0, 2 * kPi, true, true, true, true},
  };
  for (const auto& c : cases) {
    Screen s;
    s.DrawArc(0, 0, 20, 11, c.start, c.end);
    EXPECT_EQ(s.GetPixel(20, 0) == 11, c.right) << c.start << " " << c.end;
    EXPECT_EQ(s.GetPixel(0, 20) == 11, c.top) << c.start << " " << c.end;
    EXPECT_EQ(s.GetPixel(-20, 0) == 11, c.left) << c.start << " " << c.end;
    EXPECT_EQ(s.GetPixel(0, -20) == 11, c.bottom) << c.start << " " << c.end;
    EXPECT_EQ(s.GetPixel(0, 0), 0);  // no radius
  }
  screen.DrawArc(0, 0, 20, 11, 0, kPi / 2);
  for (const auto& [x, y] : PointsOf(11)) {
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
  }
}

// The sign only asks for a radius; the angle itself is the absolute value. Since zero has no
// usable sign, -0.0001 takes its place, and angles beyond a full turn wrap: -(2 pi + pi/2) draws
// the radius straight up.
TEST_F(ScreenTest, NegativeArcAnglesAddTheirRadius) {
  std::set<Point> right, up, left;
  for (int i = 0; i <= 20; ++i) {
    right.emplace(i, 0);
    up.emplace(0, i);
    left.emplace(-i, 0);
  }
  const struct {
    float angle;
    const std::set<Point>& radius;
  } singles[] = {{-0.0001f, right}, {-kPi / 2, up}, {-kPi, left}, {-(2 * kPi + kPi / 2), up}};
  for (const auto& c : singles) {
    Screen s;
    // With equal start and end the arc adds no pixel beyond the tip of the radius, so the page
    // holds the radius alone.
    s.DrawArc(0, 0, 20, 11, c.angle, c.angle);
    EXPECT_EQ(PagePoints(s, 11), c.radius) << c.angle;
  }
  // A pie slice: arc from 0 to pi/2 with both radii.
  screen.DrawArc(0, 0, 20, 11, -0.0001f, -kPi / 2);
  const auto points = PointsOf(11);
  for (const auto& p : right) EXPECT_TRUE(points.count(p)) << p.first;
  for (const auto& p : up) EXPECT_TRUE(points.count(p)) << p.second;
  // At 45 degrees a radius of 20 reaches 14.1 both ways, so (14, 14) is on the arc; its mirror
  // image is outside the slice.
  EXPECT_TRUE(points.count({14, 14}));
  EXPECT_FALSE(points.count({-14, 14}));
}

TEST_F(ScreenTest, TwoIdenticalXorPutsRestoreThePage) {
  screen.DrawCircle(0, 0, 40, 3);
  screen.DrawLine(-30, -30, 30, 30, 12, LineShape::kFilledBox);
  screen.TextAt(15, 40, "XOR");
  const auto before = screen.Page();
  // Both corners belong to the block: x from -45 to 20 is 66 columns and y from 45 down to -10 is
  // 56 rows.
  const ImageBlock image = screen.SaveBlock(-45, 45, 20, -10);
  EXPECT_EQ(image.width, 66);
  EXPECT_EQ(image.height, 56);
  // The given point is the block's top left corner. The first place is wholly on the page, the
  // second runs over the right and bottom edges, and the third starts beyond the top left corner,
  // so the cut-off parts must be the same in both puts.
  for (const Point& at : {Point{-10, 20}, Point{260, -200}, Point{-330, 250}}) {
    screen.PutBlock(at.first, at.second, image, PutMode::kXor);
    EXPECT_NE(screen.Page(), before) << at.first;
    screen.PutBlock(at.first, at.second, image, PutMode::kXor);
    EXPECT_EQ(screen.Page(), before) << at.first;
  }
}

TEST_F(ScreenTest, PsetPutCopiesTheBlockAndIsClipped) {
  screen.DrawLine(0, 0, 9, -4, 5, LineShape::kFilledBox);
  const ImageBlock image = screen.SaveBlock(9, -4, 0, 0);  // corners in either order
  EXPECT_EQ(image.width, 10);
  EXPECT_EQ(image.height, 5);
  screen.PutBlock(100, 100, image, PutMode::kPset);
  EXPECT_EQ(screen.SaveBlock(100, 100, 109, 96).pixels, image.pixels);
  // The left clip edge is moved to x = 100, so a block put at x = 95 loses its first five columns.
  screen.SetClip(Screen::ToPx(100), 0, 639, 479);
  screen.PutBlock(95, 50, image, PutMode::kPset);
  // Outside the clip rectangle GetPixel gives -1 whatever the page holds, so the clip is opened
  // again below to see that the pixel was not painted.
  EXPECT_EQ(screen.GetPixel(99, 50), -1);
  screen.SetClip(0, 0, 639, 479);
  EXPECT_EQ(screen.GetPixel(99, 50), 0);
  EXPECT_EQ(screen.GetPixel(100, 50), 5);
}

TEST_F(ScreenTest, SaveBlockReadsZeroOffThePageAndRefusesHugeRectangles) {
  screen.DrawLine(-320, 239, 319, -240, 9, LineShape::kFilledBox);
  const ImageBlock corner = screen.SaveBlock(-322, 241, -320, 239);
  // Of the 3 by 3 block the first two rows and the first two columns are off the page, which
  // leaves only the last pixel with the page's colour.
  EXPECT_EQ(corner.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 9}));
  EXPECT_THROW(screen.SaveBlock(-1e6f, 0, 1e6f, 10), std::invalid_argument);
}

TEST_F(ScreenTest, ClipBorderIsDrawnJustOutsideAndClearPageStaysInside) {
  screen.DrawLine(-320, 239, 319, -240, 6, LineShape::kFilledBox);
  screen.SetClip(201, 66, 629, 468, 8);
  // The clip rectangle is 429 by 403 pixels and its border is a ring one pixel further out: two
  // rows of 431 and two columns of 403.
  EXPECT_EQ(Count(8), 2 * (429 + 2) + 2 * 403);
  EXPECT_EQ(screen.PhysicalPixel(200, 65), 8);
  EXPECT_EQ(screen.PhysicalPixel(630, 469), 8);
  EXPECT_EQ(screen.PhysicalPixel(201, 66), 6);
  screen.ClearPage();
  EXPECT_EQ(Count(0), 429 * 403);
  EXPECT_EQ(screen.PhysicalPixel(199, 65), 6);
  // ClearPage moves the graphics point to the middle of the clip rectangle, pixel (415, 267),
  // which is the point (95, -28) that also seeds the fill below.
  EXPECT_EQ(screen.GraphicsX(), 415.0f - 320.0f);
  EXPECT_EQ(screen.GraphicsY(), 239.0f - 267.0f);
  // The chart background: fill the cleared area bounded by the frame colour.
  screen.FloodFill(95, -28, 15, 8);
  EXPECT_EQ(Count(15), 429 * 403);
}

TEST_F(ScreenTest, PaletteMapsIndicesToTheirRegisters) {
  // Only index 6 and the indices from 8 up differ from their register number: 6 uses register 20,
  // and 8 to 15 use 56 to 63.
  const int registers[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Screen::RegisterOfIndex(i), registers[i]);
  EXPECT_THROW(Screen::RegisterOfIndex(16), std::out_of_range);
  // Each register takes three bytes, red, green and blue, so register 20 begins at byte 60.
  std::array<std::uint8_t, 768> table{};
  table[3 * 20] = 63;
  table[3 * 20 + 1] = 50;
  table[3 * 20 + 2] = 1;
  table[3 * 63 + 1] = 31;
  screen.SetPalette(table);
  // Levels from 0 to 63 are scaled by 255 / 63 and rounded: 63, 50 and 1 become 255, 202 and 4.
  EXPECT_EQ(screen.IndexColour(6), (std::array<std::uint8_t, 3>{255, 202, 4}));
  EXPECT_EQ(screen.IndexColour(15), (std::array<std::uint8_t, 3>{0, 125, 0}));
  EXPECT_EQ(screen.IndexColour(0), (std::array<std::uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(screen.Registers(), table);
}

// The pixels of a colour as spans, row by row, for comparing regions.
PixelSpans SpansOf(const Screen& screen, int colour) {
  PixelSpans spans;
  for (int py = 0; py < Screen::kHeight; ++py) {
    for (int px = 0; px < Screen::kWidth; ++px) {
      if (screen.PhysicalPixel(px, py) != colour) continue;
      const int start = px;
      while (px + 1 < Screen::kWidth && screen.PhysicalPixel(px + 1, py) == colour) ++px;
      // A span holds its row and its first and last pixel, both included. The loop left px on the
      // last pixel of the run, so the scan goes on behind it, and the spans come out in a fixed
      // order that can be compared directly.
      spans.push_back({py, start, px});
    }
  }
  return spans;
}

// Outside a circle within the clip rectangle, the spans are what fills from the corners up to the
// circle cover: the all-sky chart's horizon circle and circles of other sizes and places, with
// and without a gap between the circle and the clip rectangle's edges.
TEST_F(ScreenTest, SpansOutsideACircleAreWhatFillsFromOutsideCover) {
  // The clip rectangle is in physical pixels, the circle in logical ones. A radius of 0 and
  // fractional radii are among the cases because the spans must follow the outline that DrawCircle
  // really draws.
  const struct {
    int px1, py1, px2, py2;
    float x, y, r;
  } cases[] = {
      {201, 66, 629, 468, 95, -28, 200},  // the all-sky chart
      {0, 0, 639, 479, 0, 0, 50},        {100, 50, 500, 400, -20, 10, 120.4f},
      {100, 50, 500, 400, -20, 10, 0},   {10, 10, 200, 200, -200, 130, 60.5f},
  };
  for (const auto& c : cases) {
    Screen filled;
    filled.SetClip(c.px1, c.py1, c.px2, c.py2);
    filled.DrawCircle(c.x, c.y, c.r, 8);
    for (int px : {c.px1, c.px2}) {
      // The corners are turned from physical pixels into the logical points that FloodFill
      // expects.
      for (int py : {c.py1, c.py2}) filled.FloodFill(px - 320.0f, 239.0f - py, 10, 8);
    }
    Screen spanned;
    spanned.SetClip(c.px1, c.py1, c.px2, c.py2);
    // The same circle is drawn here too, so that the two pages can be compared as a whole and a
    // span running over the outline would show.
    spanned.DrawCircle(c.x, c.y, c.r, 8);
    const PixelSpans outside = spanned.SpansOutsideCircle(c.x, c.y, c.r);
    spanned.FillSpans(outside, 10);
    EXPECT_EQ(SpansOf(spanned, 10), SpansOf(filled, 10)) << c.x << " " << c.y << " " << c.r;
    EXPECT_EQ(spanned.Page(), filled.Page()) << c.x << " " << c.y << " " << c.r;
  }
}

// Spans are painted within the clip rectangle only, and a revision counts only a change.
TEST_F(ScreenTest, FillSpansKeepsToTheClipRectangle) {
  // Rows 0 and 1 are cut from 640 to 100 pixels, giving the 200 counted below; row 60 lies under
  // the clip rectangle and adds nothing.
  const PixelSpans rows = {{0, 0, 639}, {1, 0, 639}, {60, 5, 9}};
  screen.SetClip(0, 0, 99, 49);
  const auto before = screen.Revision();
  screen.FillSpans(rows, 10);
  EXPECT_GT(screen.Revision(), before);
  const auto filled = screen.Revision();
  screen.FillSpans(rows, 10);
  EXPECT_EQ(screen.Revision(), filled) << "nothing changed";
  screen.SetClip(0, 0, Screen::kWidth - 1, Screen::kHeight - 1);
  EXPECT_EQ(Count(10), 200);
  EXPECT_EQ(screen.GetPixel(-320 + 99, 239), 10);
  EXPECT_EQ(screen.GetPixel(-320 + 100, 239), 0);
}

TEST_F(ScreenTest, RevisionCountsChangesOnly) {
  auto r = screen.Revision();
  screen.SetPixel(0, 0, 0);  // already 0
  screen.GetPixel(0, 0);
  EXPECT_EQ(screen.Revision(), r);
  screen.SetPixel(0, 0, 4);
  EXPECT_GT(screen.Revision(), r);
  r = screen.Revision();
  // Setting a palette raises the revision even when the registers are the same as before, unlike
  // painting a pixel in the colour it already has.
  screen.SetPalette(screen.Registers());
  EXPECT_GT(screen.Revision(), r);
}

}  // namespace
}  // namespace skyrond
