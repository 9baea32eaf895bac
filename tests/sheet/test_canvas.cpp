// The canvas primitives of the observation sheet: pens, discs, circles, clipping, the canvas
// edge and the flood fill.
#include <gtest/gtest.h>

#include <cmath>

#include "blank_canvas.h"
#include "sheet/sheet_flood_fill.h"
#include "sheet/sheet_shapes.h"

namespace skyrond {
namespace {

using sheettest::BlankCanvas;
using sheettest::ColumnsOf;
using sheettest::Pixel;
using sheettest::PixelsOf;

constexpr int kPen = 4;

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int x = from; x <= to; ++x) v.push_back(x);
  return v;
}

TEST(SheetLine, PenWidthsZeroAndMinusOneDrawNothing) {
  for (int width : {0, -1}) {
    SheetCanvas c = BlankCanvas(kPen);
    c.penWidth = width;
    SheetLine(c, 10, 10, 100, 50);
    SheetLine(c, 30, 30, 30, 30);
    EXPECT_TRUE(PixelsOf(c, kPen).empty()) << "pen width " << width;
  }
}

TEST(SheetLine, ZeroLengthLinePerPen) {
  struct Case {
    int width;
    std::vector<Pixel> pixels;
  };
  const std::vector<Case> cases = {
      {1, {{10, 10}}},
      {2, {{10, 10}}},  // a square pen on a single point is that pixel only
      {-2, {{9, 9}, {10, 9}, {11, 9}, {9, 10}, {10, 10}, {11, 10}, {9, 11}, {10, 11}, {11, 11}}},
  };
  for (const Case& k : cases) {
    SheetCanvas c = BlankCanvas(kPen);
    c.penWidth = k.width;
    SheetLine(c, 10, 10, 10.4f, 9.6f);
    EXPECT_EQ(PixelsOf(c, kPen), k.pixels) << "pen width " << k.width;
  }
}

TEST(SheetLine, PointsFollowTheLongerAxisRoundedHalvesToEven) {
  SheetCanvas c = BlankCanvas(kPen);
  SheetLine(c, 0, 0, 4, 2);  // y = x / 2: 0, 0.5 -> 0, 1, 1.5 -> 2, 2
  EXPECT_EQ(PixelsOf(c, kPen), (std::vector<Pixel>{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}));
  SheetCanvas steep = BlankCanvas(kPen);
  SheetLine(steep, 7, 10, 5, 4);  // walked along y, downwards from (7, 10)
  EXPECT_EQ(PixelsOf(steep, kPen).size(), 7u);
  EXPECT_EQ(ColumnsOf(steep, 10, kPen), std::vector<int>{7});
  EXPECT_EQ(ColumnsOf(steep, 4, kPen), std::vector<int>{5});
}

TEST(SheetLine, SquareAndRoundPensCoverTheirWidth) {
  struct Case {
    int width;
    int bottom, top;  // rows covered by a horizontal line at y = 100
    int left, right;  // columns covered from x = 10 to 20
  };
  const std::vector<Case> cases = {
      {2, 99, 100, 9, 20},   // half 1, rest 1: x - 1 .. x
      {3, 99, 101, 9, 21},   // half 1, rest 2: x - 1 .. x + 1
      {-2, 99, 101, 9, 21},  // discs of radius 1
      {-4, 98, 102, 8, 22},  // discs of radius 2
  };
  for (const Case& k : cases) {
    SheetCanvas c = BlankCanvas(kPen);
    c.penWidth = k.width;
    SheetLine(c, 10, 100, 20, 100);
    EXPECT_TRUE(ColumnsOf(c, k.bottom - 1, kPen).empty()) << k.width;
    EXPECT_TRUE(ColumnsOf(c, k.top + 1, kPen).empty()) << k.width;
    EXPECT_EQ(ColumnsOf(c, 100, kPen), Range(k.left, k.right)) << k.width;
  }
}

TEST(SheetDisc, RadiiZeroOneTwoRowByRow) {
  struct Case {
    float r;
    std::vector<std::vector<int>> rows;  // from y - 3 to y + 3
  };
  const std::vector<Case> cases = {
      {0, {{}, {}, {}, {50}, {}, {}, {}}},
      {1, {{}, {}, Range(49, 51), Range(49, 51), Range(49, 51), {}, {}}},
      {2, {{}, Range(49, 51), Range(48, 52), Range(48, 52), Range(48, 52), Range(49, 51), {}}},
  };
  for (const Case& k : cases) {
    SheetCanvas c = BlankCanvas(kPen);
    SheetDisc(c, 50, 60, k.r);
    for (int dy = -3; dy <= 3; ++dy) {
      EXPECT_EQ(ColumnsOf(c, 60 + dy, kPen), k.rows[dy + 3]) << "r " << k.r << " row " << dy;
    }
  }
}

TEST(SheetClip, CircleModeKeepsPixelsWithin220OfTheCentre) {
  SheetCanvas c = BlankCanvas(kPen);
  c.clipMode = kClipCircle;
  c.clipCentreX = 1000;
  c.clipCentreY = 700;
  SheetSetPixel(c, 1220, 700);
  SheetSetPixel(c, 1221, 700);
  SheetSetPixel(c, 1156, 856);  // 220.6 from the centre
  SheetSetPixel(c, 1000, 480);
  EXPECT_EQ(PixelsOf(c, kPen), (std::vector<Pixel>{{1000, 480}, {1220, 700}}));
}

TEST(SheetClip, DiscCentredOutsideTheClipCircleDrawsNothing) {
  SheetCanvas c = BlankCanvas(kPen);
  c.clipMode = kClipCircle;
  c.clipCentreX = 1000;
  c.clipCentreY = 700;
  SheetDisc(c, 1221, 700, 5);  // half of it would lie inside
  EXPECT_TRUE(PixelsOf(c, kPen).empty());
  SheetDisc(c, 1219, 700, 5);  // a disc whose centre passes is drawn whole
  EXPECT_EQ(ColumnsOf(c, 700, kPen), Range(1214, 1224));
}

TEST(SheetClip, RectangleModeLimitsPixelsAndBoxes) {
  SheetCanvas c = BlankCanvas(kPen);
  c.clipMode = kClipRectangle;
  c.clipLeft = 100;
  c.clipRight = 200;
  c.clipBottom = 50;
  c.clipTop = 80;
  for (Pixel p : {Pixel{100, 50}, Pixel{99, 50}, Pixel{201, 60}, Pixel{150, 81}, Pixel{150, 49}}) {
    SheetSetPixel(c, static_cast<float>(p.x), static_cast<float>(p.y));
  }
  EXPECT_EQ(PixelsOf(c, kPen), (std::vector<Pixel>{{100, 50}}));
  SheetFillBox(c, 0, 0, 1999, 1499);
  EXPECT_EQ(PixelsOf(c, kPen).size(), 101u * 31u);
  EXPECT_EQ(ColumnsOf(c, 50, kPen), Range(100, 200));
}

TEST(SheetClip, CircleModeDoesNotApplyToBoxes) {
  SheetCanvas c = BlankCanvas(kPen);
  c.clipMode = kClipCircle;
  c.clipCentreX = 1000;
  c.clipCentreY = 700;
  SheetFillBox(c, 12, 10, 10, 11);
  EXPECT_EQ(PixelsOf(c, kPen).size(), 6u);
}

TEST(SheetCanvasEdge, PixelsBeyondTheLastColumnAndRowAreUntouched) {
  SheetCanvas c = BlankCanvas(kPen);
  const std::vector<std::uint8_t> before = c.bytes;
  // (2000, y) would be the first pixel of the next row, (x, 1500) the first byte past the file.
  for (Pixel p :
       {Pixel{2000, 10}, Pixel{10, 1500}, Pixel{-1, 10}, Pixel{10, -1}, Pixel{2000, 1499}}) {
    SheetSetPixel(c, static_cast<float>(p.x), static_cast<float>(p.y));
  }
  EXPECT_EQ(c.bytes, before);
  SheetFillBox(c, 1990, 1490, 2100, 1600);
  SheetFillBox(c, -50, -50, -1, 30);
  EXPECT_EQ(PixelsOf(c, kPen).size(), 100u);
  EXPECT_EQ(c.bytes.size(), before.size());
  SheetCanvas far = BlankCanvas(kPen);
  SheetLine(far, -1e9f, 5, 1e9f, 5);  // a line from far off crosses the canvas
  EXPECT_EQ(ColumnsOf(far, 5, kPen), Range(0, 1999));
}

// A canvas of another size than the sheet's: every primitive keeps to its own edges (the
// sanitizer build catches a byte written past them).
TEST(SheetCanvasEdge, ACanvasOfAnySizeKeepsItsOwnEdges) {
  Canvas c = MakeCanvas(301, 97);
  c.penColour = kPen;
  ASSERT_EQ(c.bytes.size(), 301u * 97u);
  SheetLine(c, -1e9f, 5, 1e9f, 5);
  EXPECT_EQ(ColumnsOf(c, 5, kPen), Range(0, 300));
  c.penWidth = -6;
  SheetLine(c, 290, -20, 320, 120);
  SheetDisc(c, 300, 96, 9);
  SheetCircle(c, 150, 50, 400);
  c.penWidth = 4;
  SheetRectangle(c, -1, -1, 301, 97);  // the square pen reaches pixels -3..0 and 299..302
  SheetFillBox(c, 250, 80, 5000, 5000);
  EXPECT_EQ(c.bytes.size(), 301u * 97u);
  EXPECT_EQ(SheetGetPixel(c, 300, 96), kPen);
  EXPECT_EQ(SheetGetPixel(c, 0, 0), kPen);
  Canvas blank = MakeCanvas(301, 97);
  blank.penColour = kPen;
  SheetFloodFill(blank, 150, 50);
  EXPECT_EQ(PixelsOf(blank, kPen).size(), 301u * 97u);
}

TEST(SheetCircle, ThinCircleIsClosedAndOnItsRadius) {
  SheetCanvas c = BlankCanvas(kPen);
  SheetCircle(c, 500, 500, 36.4f);
  for (const Pixel& p : PixelsOf(c, kPen)) {
    EXPECT_NEAR(std::hypot(p.x - 500.0, p.y - 500.0), 36.4, 0.75) << p.x << "," << p.y;
  }
  // Closed: a fill from the centre stays inside.
  SheetFloodFill(c, 500, 500);
  for (const Pixel& p : PixelsOf(c, kPen)) EXPECT_LE(std::hypot(p.x - 500.0, p.y - 500.0), 37.2);
}

TEST(SheetCircle, WidePenStampsDiscsAroundTheCircle) {
  SheetCanvas c = BlankCanvas(kPen);
  c.penWidth = 2;
  SheetCircle(c, 500, 500, 220);
  for (const Pixel& p : PixelsOf(c, kPen)) {
    // A disc of radius 1 (corners 1.42 out) around a point rounded by up to 0.71.
    EXPECT_NEAR(std::hypot(p.x - 500.0, p.y - 500.0), 220, 2.13);
  }
  for (Pixel p : {Pixel{720, 500}, Pixel{280, 500}, Pixel{500, 720}, Pixel{500, 280},
                  Pixel{719, 500}, Pixel{721, 500}}) {
    EXPECT_EQ(SheetGetPixel(c, p.x, p.y), kPen) << p.x << "," << p.y;
  }
}

TEST(SheetFloodFill, StartOnThePenColourChangesNothing) {
  SheetCanvas c = BlankCanvas(kPen);
  SheetRectangle(c, 10, 10, 50, 50);
  const std::vector<std::uint8_t> before = c.bytes;
  SheetFloodFill(c, 10, 30);
  EXPECT_EQ(c.bytes, before);
}

// A box whose rows are split by a border column that stops short of the top: the start's run
// ends at the column, and the part beyond it is reached through a seed of another row.
TEST(SheetFloodFill, FillsBothSidesOfABorderColumn) {
  SheetCanvas c = BlankCanvas(kPen);
  SheetRectangle(c, 10, 10, 60, 40);
  SheetLine(c, 30, 10, 30, 35);
  SheetFloodFill(c, 20, 15);
  for (int y = 11; y <= 39; ++y) EXPECT_EQ(ColumnsOf(c, y, kPen), Range(10, 60)) << "row " << y;
  EXPECT_TRUE(ColumnsOf(c, 9, kPen).empty());
  EXPECT_TRUE(ColumnsOf(c, 41, kPen).empty());
  EXPECT_EQ(PixelsOf(c, kPen).size(), 51u * 31u);
}

// A bar with a comb of 999 one-pixel teeth above it and 999 below: filling the bar's rows puts
// a seed for every tooth on the stack at once, far more than a fixed table of 1200 would keep.
TEST(SheetFloodFill, NoSeedIsDropped) {
  SheetCanvas c = BlankCanvas(kPen);
  SheetRectangle(c, 0, 689, 1999, 711);
  for (int x = 2; x <= 1998; x += 2) {
    SheetLine(c, static_cast<float>(x), 690, static_cast<float>(x), 699);
    SheetLine(c, static_cast<float>(x), 703, static_cast<float>(x), 710);
  }
  SheetFloodFill(c, 1000, 701);
  for (int y = 690; y <= 710; ++y) {
    EXPECT_TRUE(ColumnsOf(c, y, kSheetBackground).empty()) << "row " << y << " has unfilled pixels";
  }
}

TEST(SheetFloodFill, StaysWithinTheClipCircle) {
  SheetCanvas c = BlankCanvas(kPen);
  c.clipMode = kClipCircle;
  c.clipCentreX = 840;
  c.clipCentreY = 1240;
  SheetFloodFill(c, 840, 1240);  // nothing drawn: only the clip bounds the region
  std::size_t inside = 0;
  for (int y = 1020; y <= 1460; ++y) {
    for (int x = 620; x <= 1060; ++x)
      inside += (x - 840) * (x - 840) + (y - 1240) * (y - 1240) <= 220 * 220;
  }
  const std::vector<Pixel> filled = PixelsOf(c, kPen);
  EXPECT_EQ(filled.size(), inside);
  for (const Pixel& p : filled) EXPECT_LE(std::hypot(p.x - 840.0, p.y - 1240.0), 220.0);
}

}  // namespace
}  // namespace skyrond
