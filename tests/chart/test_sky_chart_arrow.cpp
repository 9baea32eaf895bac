// The radiant direction arrow: drawn from the clicked point away from the radiant of the chosen
// shower, as long as sin(distance) x 20 degrees plus one step, clipped to the chart, and not drawn
// where the right click has no arrow.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "astro/angles.h"
#include "chart/chart_page.h"
#include "chart/projection.h"
#include "chart/radiant_arrow.h"
#include "program/chart_scenes.h"
#include "test_paths.h"
#include "ui/click_dispatch.h"
#include "ui/mouse_input.h"

namespace skyrond {
namespace {

using namespace chartpage;

using Page = std::array<std::uint8_t, Screen::kWidth * Screen::kHeight>;

struct Point {
  int x, y;
};

// A right click at (x, y) with the read-out's sky position; returns the pixels it changed.
std::vector<Point> RightClick(ProgramState& s, float x, float y) {
  const Page before = s.screen.Page();
  s.mouseX = x;
  s.mouseY = y;
  UpdatePointedSky(s);
  OnChartRightClick(s, x, y);
  std::vector<Point> changed;
  for (int py = 0; py < Screen::kHeight; ++py) {
    for (int px = 0; px < Screen::kWidth; ++px) {
      if (s.screen.PhysicalPixel(px, py) != before[py * Screen::kWidth + px]) {
        changed.push_back({px - 320, 239 - py});
      }
    }
  }
  return changed;
}

// Angular distance (degrees) from the radiant of the selected shower to the sky under a point.
double DegreesFromRadiant(const ProgramState& s, float x, float y) {
  const int e = static_cast<int>(s.listLine);
  const Sky sky = SkyAt(s, x, y);
  const double c =
      std::sin(sky.dec) * std::sin(s.radiants.dec[e]) +
      std::cos(sky.dec) * std::cos(s.radiants.dec[e]) * std::cos(sky.ra - s.radiants.ra[e]);
  return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / kDeg;
}

// The arrow's length along the great circle from the radiant: 20 degrees x |sin D| and one step
// of 0.02 radian.
double ExpectedLengthDeg(double distanceDeg) {
  return 20 * std::fabs(std::sin(distanceDeg * kDeg)) + 0.02 / kDeg;
}

// The changed pixel farthest (in angle) from the radiant: the arrow's tip.
Point Tip(const ProgramState& s, const std::vector<Point>& arrow) {
  Point tip = arrow.front();
  for (const Point& p : arrow) {
    if (DegreesFromRadiant(s, p.x, p.y) > DegreesFromRadiant(s, tip.x, tip.y)) tip = p;
  }
  return tip;
}

void ExpectArrowAwayFromRadiant(const ProgramState& s, const std::vector<Point>& arrow, float x,
                                float y) {
  ASSERT_FALSE(arrow.empty()) << x << " " << y;
  for (const Point& p : arrow) {
    EXPECT_EQ(PixelAt(s, p.x, p.y), 4) << p.x << " " << p.y;
    EXPECT_TRUE(p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop)
        << p.x << " " << p.y;
  }
  const double start = DegreesFromRadiant(s, x, y);
  const Point tip = Tip(s, arrow);
  const double length = DegreesFromRadiant(s, tip.x, tip.y) - start;
  EXPECT_NEAR(length, ExpectedLengthDeg(start), 0.15 * ExpectedLengthDeg(start) + 0.5)
      << x << " " << y;
}

class RadiantArrow : public ::testing::Test {
 protected:
  void Show(int chartMode, int zoom = 2) {
    scenes::SceneSetting scene;
    scene.chartMode = chartMode;
    scene.zoom = zoom;
    run_ = scenes::RunScene(testing::DataFolder(), scene);
    if (chartMode == kAllSkyView) {
      scenes::SceneSetting detail = scene;
      detail.chartMode = kDetailView;
      scenes::ShowScene(*run_.state, detail);  // selects the Perseids
      scenes::ShowScene(*run_.state, scene);
    }
  }
  ProgramState& S() { return *run_.state; }
  Point RadiantPoint() {
    const int e = static_cast<int>(S().listLine);
    S().chartView.visible = true;
    const ChartPoint p = ProjectToChart(S(), S().radiants.ra[e], S().radiants.dec[e]);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  scenes::SceneRun run_;
};

TEST_F(RadiantArrow, PointsAwayFromTheRadiantOnTheDetailChart) {
  for (int zoom : {1, 2, 4}) {
    Show(-1, zoom);
    const Point r = RadiantPoint();
    for (int k = 0; k < 8; ++k) {
      const float x = r.x + 70 * std::cos(k * kPi / 4), y = r.y + 70 * std::sin(k * kPi / 4);
      const std::vector<Point> arrow = RightClick(S(), x, y);
      ExpectArrowAwayFromRadiant(S(), arrow, x, y);
      // The great circle through the radiant is a straight line on the gnomonic chart.
      const Point tip = Tip(S(), arrow);
      const double cosAngle = ((tip.x - x) * (x - r.x) + (tip.y - y) * (y - r.y)) /
                              std::hypot(tip.x - x, tip.y - y) / std::hypot(x - r.x, y - r.y);
      EXPECT_GT(cosAngle, 0.99) << "zoom " << zoom << " direction " << k;
    }
  }
}

TEST_F(RadiantArrow, PointsAwayFromTheRadiantOnTheAllSkyView) {
  Show(1);
  for (const auto& [x, y] : {std::pair{60.0f, 60.0f}, {150.0f, -100.0f}, {0.0f, -60.0f}}) {
    ExpectArrowAwayFromRadiant(S(), RightClick(S(), x, y), x, y);
  }
}

// 90 degrees from the radiant the arrow is longest: 20 degrees and one step.
TEST_F(RadiantArrow, IsLongestNinetyDegreesFromTheRadiant) {
  Show(1);
  Point best{95, -28};
  for (int y = -180; y <= 120; y += 4) {
    for (int x = -40; x <= 230; x += 4) {
      if (std::fabs(DegreesFromRadiant(S(), x, y) - 90) <
          std::fabs(DegreesFromRadiant(S(), best.x, best.y) - 90)) {
        best = {x, y};
      }
    }
  }
  ASSERT_NEAR(DegreesFromRadiant(S(), best.x, best.y), 90, 1);
  const std::vector<Point> arrow = RightClick(S(), best.x, best.y);
  const Point tip = Tip(S(), arrow);
  EXPECT_NEAR(DegreesFromRadiant(S(), tip.x, tip.y) - 90, 20 + 0.02 / kDeg, 1);
}

// On the radiant itself the arrow is a single step of 0.02 radian (7.7 pixels at zoom 2).
TEST_F(RadiantArrow, OnTheRadiantIsOneStep) {
  Show(-1, 2);
  const Point r = RadiantPoint();
  const std::vector<Point> arrow = RightClick(S(), r.x, r.y);
  ASSERT_FALSE(arrow.empty());
  for (const Point& p : arrow) EXPECT_LE(std::hypot(p.x - r.x, p.y - r.y), 15) << p.x << " " << p.y;
}

TEST_F(RadiantArrow, NothingWhereTheRightClickHasNoArrow) {
  Show(-1, 2);
  const struct {
    const char* what;
    float x, y;
    void (*prepare)(ProgramState&);
  } cases[] = {
      {"shower list shown", 150, 0, [](ProgramState& s) { s.showerListOpen = 1; }},
      {"left of the chart", -121, 0, [](ProgramState&) {}},
      {"above the chart", 150, 175, [](ProgramState&) {}},
      {"below the chart", 150, -231, [](ProgramState&) {}},
      {"no active shower on the line", 150, 0, [](ProgramState& s) { s.listLine = 9; }},
  };
  for (const auto& c : cases) {
    Show(-1, 2);
    c.prepare(S());
    EXPECT_TRUE(RightClick(S(), c.x, c.y).empty()) << c.what;
  }
}

// Near the edge of the chart the arrow runs out of it and is cut off at the edge.
TEST_F(RadiantArrow, IsClippedToTheChart) {
  Show(-1, 1);
  for (const auto& [x, y] : {std::pair{305.0f, -28.0f}, {95.0f, 170.0f}, {-115.0f, -225.0f}}) {
    const std::vector<Point> arrow = RightClick(S(), x, y);
    EXPECT_FALSE(arrow.empty()) << x << " " << y;
    for (const Point& p : arrow) {
      EXPECT_TRUE(p.x >= kLeft && p.x <= kRight && p.y >= kBottom && p.y <= kTop)
          << p.x << " " << p.y;
    }
  }
}

}  // namespace
}  // namespace skyrond
