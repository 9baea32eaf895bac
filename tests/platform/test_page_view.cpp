/*
 * Checks the two halves of showing a 640 x 480 page in an output of another size. FitPage chooses
 * the rectangle the page fills, and PagePixelAt takes such a rectangle and maps an output point
 * back to a page pixel. Both are tested as plain arithmetic, with no window.
 */
#include <gtest/gtest.h>

#include "platform/page_view.h"

namespace skyrond {
namespace {

struct FitCase {
  int width, height;
  PageView expected;
};

class PageFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PageFit, LargestWholeFactorCentred) {
  PageView view = FitPage(GetParam().width, GetParam().height);
  EXPECT_EQ(view.x, GetParam().expected.x);
  EXPECT_EQ(view.y, GetParam().expected.y);
  EXPECT_EQ(view.width, GetParam().expected.width);
  EXPECT_EQ(view.height, GetParam().expected.height);
}

// Offsets and shrunk sizes drop their fractions: 1279 wide leaves (1279 - 640) / 2 = 319, and 640
// x 400 scales by 400/480 to a width of 533, with 53 to the left.
INSTANTIATE_TEST_SUITE_P(
    Outputs, PageFit,
    ::testing::Values(FitCase{640, 480, {0, 0, 640, 480}},       // the page itself
                      FitCase{1280, 960, {0, 0, 1280, 960}},     // exactly twice
                      FitCase{1279, 960, {319, 240, 640, 480}},  // one pixel short of twice
                      FitCase{1920, 1080, {320, 60, 1280, 960}},
                      FitCase{2560, 1440, {320, 0, 1920, 1440}},
                      FitCase{1300, 1000, {10, 20, 1280, 960}},
                      FitCase{320, 240, {0, 0, 320, 240}},  // smaller: shrunk, aspect kept
                      FitCase{640, 400, {53, 0, 533, 400}}));

struct PointCase {
  double x, y;
  int px, py;
};

class PagePoint : public ::testing::TestWithParam<PointCase> {};

// A 1920 x 1080 screen: the page at twice its size from (320, 60), bars around it.
TEST_P(PagePoint, MapsOutputPointsToPagePixelsClamped) {
  PagePixel pixel = PagePixelAt(PageView{320, 60, 1280, 960}, GetParam().x, GetParam().y);
  EXPECT_EQ(pixel.px, GetParam().px);
  EXPECT_EQ(pixel.py, GetParam().py);
}

// At twice the size, two output pixels share one page pixel: 321.5 gives (321.5 - 320) / 2 = 0.75,
// so pixel 0, and 322.5 gives 1.25, so pixel 1. Points in the bars take the nearest edge pixel.
INSTANTIATE_TEST_SUITE_P(Points, PagePoint,
                         ::testing::Values(PointCase{320.5, 60.5, 0, 0},
                                           PointCase{321.5, 61.5, 0, 0},
                                           PointCase{322.5, 62.5, 1, 1},
                                           PointCase{1599.5, 1019.5, 639, 479},
                                           PointCase{960.5, 540.5, 320, 240},
                                           PointCase{10.0, 5.0, 0, 0},          // left bar, top
                                           PointCase{1919.0, 1079.0, 639, 479}  // right bar
                                           ));

}  // namespace
}  // namespace skyrond
