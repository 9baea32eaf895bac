// Stars on the chart: the symbol sizes of the star rule, bright stars at their places in both
// views, no star of the field ever dropped from the star list, and the list rebuilt only when the
// view changes, so that a redraw for an option projects no star again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/clock.h"
#include "chart/chart_page.h"
#include "chart/projection.h"
#include "chart/sky_chart.h"
#include "chart/star_layer.h"
#include "data/star_files.h"
#include "program/chart_scenes.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

struct Box {
  int left = 1000, right = -1000, bottom = 1000, top = -1000;
  int count = 0;
};

// The extent of the colour-7 pixels around (x, y).
Box InkAround(const ProgramState& s, int x, int y, int reach) {
  Box box;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (PixelAt(s, x + dx, y + dy) != 7) continue;
      box.left = std::min(box.left, dx);
      box.right = std::max(box.right, dx);
      box.bottom = std::min(box.bottom, dy);
      box.top = std::max(box.top, dy);
      ++box.count;
    }
  }
  return box;
}

void ClearChartArea(ProgramState& s) {
  s.screen.SetClip(201, 66, 629, 468);
  s.screen.DrawLine(kLeft, kBottom, kRight, kTop, 15, LineShape::kFilledBox);
}

TEST(StarSymbol, SizeFollowsTheMagnitudeAndTheZoom) {
  const struct Case {
    int chartMode, zoom, mag10;
    Box expected;  // extent relative to the star's point, and the number of pixels
  } cases[] = {
      // Fainter than 4.5: one pixel; 3.5 to 4.5: a 2 x 2 block up and right of the point.
      {1, 1, 55, {0, 0, 0, 0, 1}},
      {1, 1, 45, {0, 0, 0, 0, 1}},
      {1, 1, 44, {0, 1, 0, 1, 4}},
      {1, 1, 35, {0, 1, 0, 1, 4}},
      // 2.5 to 3.5: a 3 x 3 block around the point.
      {1, 1, 34, {-1, 1, -1, 1, 9}},
      {1, 1, 25, {-1, 1, -1, 1, 9}},
      // Brighter: a filled disc of radius 4 - m (1.6 and 5.4 drawn with radius 2 and 5: 21 and
      // 97 pixels of the filled circle).
      {1, 1, 24, {-2, 2, -2, 2, 21}},
      {1, 1, -14, {-5, 5, -5, 5, 97}},
      // The detail chart makes stars zoomStep / 2 magnitudes brighter.
      {-1, 6, 60, {-1, 1, -1, 1, 9}},
      {-1, 2, 60, {0, 0, 0, 0, 1}},
      {-1, 1, 49, {0, 1, 0, 1, 4}},
      {-1, 4, 40, {-2, 2, -2, 2, 21}},
  };
  ProgramState s;
  for (const Case& c : cases) {
    s.chartMode = c.chartMode;
    s.zoomStep = c.zoom;
    ClearChartArea(s);
    DrawStarSymbol(s, 100, 20, c.mag10);
    const Box box = InkAround(s, 100, 20, 8);
    EXPECT_EQ(box.left, c.expected.left) << c.mag10 << " zoom " << c.zoom;
    EXPECT_EQ(box.right, c.expected.right) << c.mag10 << " zoom " << c.zoom;
    EXPECT_EQ(box.bottom, c.expected.bottom) << c.mag10 << " zoom " << c.zoom;
    EXPECT_EQ(box.top, c.expected.top) << c.mag10 << " zoom " << c.zoom;
    EXPECT_EQ(box.count, c.expected.count) << c.mag10 << " zoom " << c.zoom;
  }
}

// Bright stars, J2000 positions.
struct NamedStar {
  const char* name;
  double raDeg, decDeg;
  int mag10;
};
constexpr NamedStar kBrightStars[] = {{"Vega", 279.2347, 38.7837, 0},
                                      {"Altair", 297.6958, 8.8683, 7},
                                      {"Deneb", 310.3580, 45.2803, 12},
                                      {"Arcturus", 213.9153, 19.1824, -1}};

// Where the all-sky view puts a star: azimuthal equidistant around the zenith, south down, west
// right, 127 pixels per radian of zenith distance, centre (95, -28). The hour angle is counted
// from the equinox of date: the J2000 place is moved by the annual precession (Meeus, eq. 21.1:
// 3.075 s + 1.336 s sin ra tan dec in right ascension, 20.04" cos ra in declination), good to
// an arcsecond over a few decades.
void AllSkyPlace(const ProgramState& s, const NamedStar& star, double& x, double& y) {
  const double years = s.astroTime.centuries * 100;
  const double ra0 = star.raDeg * kDeg, dec0 = star.decDeg * kDeg;
  const double arcsec = kDeg / 3600;
  const double ra = ra0 + years * (46.125 + 20.04 * std::sin(ra0) * std::tan(dec0)) * arcsec;
  const double dec = dec0 + years * 20.04 * std::cos(ra0) * arcsec;
  const double h = s.astroTime.lst - ra;
  const double sinLat = s.siteConstants.sinLatitude, cosLat = s.siteConstants.cosLatitude;
  const double alt = std::asin(sinLat * std::sin(dec) + cosLat * std::cos(dec) * std::cos(h));
  const double az = std::atan2(std::sin(h), std::cos(h) * sinLat - std::tan(dec) * cosLat);
  const double r = 127 * (M_PI / 2 - alt);
  x = 95 + r * std::sin(az);
  y = -28 - r * std::cos(az);
}

bool ListHolds(const ProgramState& s, double x, double y, int mag10) {
  return std::any_of(s.starList.entries.begin(), s.starList.entries.end(), [&](const StarEntry& e) {
    return std::fabs(e.x - x) <= 1 && std::fabs(e.y - y) <= 1 && e.mag10 == mag10;
  });
}

TEST(StarPlaces, BrightStarsStandWhereTheAllSkyViewPutsThem) {
  scenes::SceneRun run = scenes::RunScene(testing::DataFolder(), scenes::SceneSetting{});
  const ProgramState& s = *run.state;
  for (const NamedStar& star : kBrightStars) {
    double x, y;
    AllSkyPlace(s, star, x, y);
    EXPECT_TRUE(ListHolds(s, x, y, star.mag10)) << star.name;
    // A disc of radius 4 - m around the star's pixel.
    const int px = static_cast<int>(std::lround(x));
    const int py = static_cast<int>(std::lround(y));
    const int r = static_cast<int>(std::lround(4 - star.mag10 / 10.0));
    for (const auto& [dx, dy] : {std::pair{0, 0}, {r, 0}, {-r, 0}, {0, r}, {0, -r}}) {
      EXPECT_EQ(PixelAt(s, px + dx, py + dy), 7) << star.name << " " << dx << " " << dy;
    }
  }
}

TEST(StarPlaces, DetailChartCentredOnAStarShowsItInTheMiddle) {
  for (const NamedStar& star : kBrightStars) {
    for (int zoom : {1, 3, 6}) {
      scenes::SceneSetting scene;
      scene.chartMode = kDetailView;
      scene.centre = scenes::CentreOn::kSky;
      scene.raDeg = static_cast<float>(star.raDeg);
      scene.decDeg = static_cast<float>(star.decDeg);
      scene.zoom = zoom;
      scenes::SceneRun run = scenes::RunScene(testing::DataFolder(), scene);
      EXPECT_TRUE(ListHolds(*run.state, 95, -28, star.mag10)) << star.name << " " << zoom;
      EXPECT_EQ(PixelAt(*run.state, 95, -28), 7) << star.name << " " << zoom;
    }
  }
}

// Every record of the star catalogue with its magnitude in tenths (rounded down).
template <typename Visit>
void ForEachCatalogueStar(const ProgramState& s, Visit visit) {
  for (const StarRecord& star : s.starCatalogue) {
    visit(star, static_cast<int>(std::floor(star.magnitude * 10)));
  }
}

// Every catalogue star down to magnitude 5.5 above the horizon of the all-sky view is in the list,
// also those in zones whose centre lies below the horizon.
TEST(StarList, KeepsEveryStarAboveTheHorizonOfTheAllSkyView) {
  for (int site : {0, 2}) {
    scenes::SceneSetting scene;
    scene.site = site;
    scenes::SceneRun run = scenes::RunScene(testing::DataFolder(), scene);
    ProgramState& s = *run.state;
    int above = 0, missing = 0;
    ForEachCatalogueStar(s, [&](const StarRecord& star, int mag10) {
      if (mag10 > 55 || CosFromCentre(s, star.ra, star.dec) < 0) return;
      ++above;
      const ChartPoint p = ProjectToChart(s, star.ra, star.dec);
      if (!ListHolds(s, std::nearbyint(p.x), std::nearbyint(p.y), mag10)) ++missing;
    });
    EXPECT_EQ(missing, 0) << "site " << site << ", " << above << " stars above the horizon";
  }
}

// Every catalogue star down to magnitude 7.0 that the detail chart's area shows is in the list:
// nothing is dropped, even where the list grows far beyond a few thousand entries.
TEST(StarList, KeepsEveryStarOfTheDetailChart) {
  for (int zoom : {1, 3, 6}) {
    scenes::SceneSetting scene;
    scene.chartMode = kDetailView;
    scene.centre = scenes::CentreOn::kSky;
    scene.raDeg = 280;  // the Milky Way in Aquila and Scutum, rich in faint stars
    scene.decDeg = 0;
    scene.zoom = zoom;
    scenes::SceneRun run = scenes::RunScene(testing::DataFolder(), scene);
    ProgramState& s = *run.state;
    int inChart = 0, missing = 0;
    ForEachCatalogueStar(s, [&](const StarRecord& star, int mag10) {
      if (mag10 > 70) return;
      s.chartView.visible = true;
      const ChartPoint p = ProjectToChart(s, star.ra, star.dec);
      if (!s.chartView.visible || p.x < kLeft || p.x > kRight || p.y < kBottom || p.y > kTop) {
        return;
      }
      ++inChart;
      if (!ListHolds(s, std::nearbyint(p.x), std::nearbyint(p.y), mag10)) ++missing;
    });
    EXPECT_EQ(missing, 0) << zoom;
    EXPECT_GT(inChart, 0) << zoom;
    if (zoom == 1) {
      EXPECT_GT(s.starList.entries.size(), 2500u);
    }
  }
}

// The star list is rebuilt only for a new view. With every catalogue star made too faint to
// draw, a rebuilt list is empty and a kept one keeps its stars.
class StarListRebuild : public ::testing::Test {
 protected:
  // A program just started (which draws the all-sky view) and switched to the given view, then
  // left with a catalogue of faint stars only.
  static scenes::SceneRun DrawnThenDimmed(int chartMode) {
    scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2007, 8, 12);
    ProgramState& s = *run.state;
    if (chartMode != s.chartMode) {
      s.chartMode = chartMode;
      DrawSkyChart(s);
    }
    for (StarRecord& star : s.starCatalogue) star.magnitude = 20;
    return run;
  }
};

TEST_F(StarListRebuild, NotForAnOptionChange) {
  const struct {
    const char* what;
    void (*change)(ProgramState&);
  } changes[] = {
      {"equipment", [](ProgramState& s) { s.chartOptions.equipmentLevel += 1; }},
      {"LM areas", [](ProgramState& s) { s.chartOptions.lmAreasOn = -s.chartOptions.lmAreasOn; }},
      {"night graph",
       [](ProgramState& s) { s.chartOptions.graphicInfoOpen = -s.chartOptions.graphicInfoOpen; }},
      {"redraw", [](ProgramState&) {}},
  };
  for (int chartMode : {kAllSkyView, kDetailView}) {
    scenes::SceneRun run = DrawnThenDimmed(chartMode);
    ProgramState& s = *run.state;
    const std::size_t stars = s.starList.entries.size();
    ASSERT_GT(stars, 0u);
    for (const auto& c : changes) {
      c.change(s);
      DrawSkyChart(s);
      EXPECT_EQ(s.starList.entries.size(), stars) << c.what << " in view " << chartMode;
    }
  }
}

TEST_F(StarListRebuild, ForANewView) {
  const struct {
    const char* what;
    int chartMode;
    void (*change)(ProgramState&);
  } changes[] = {
      {"zoom", kDetailView, [](ProgramState& s) { s.zoomStep += 1; }},
      {"centre", kDetailView, [](ProgramState& s) { s.chartView.centreDec += 0.1f; }},
      {"view", kDetailView, [](ProgramState& s) { s.chartMode = kAllSkyView; }},
      {"view", kAllSkyView, [](ProgramState& s) { s.chartMode = kDetailView; }},
      {"time", kAllSkyView,
       [](ProgramState& s) {
         s.clock.minute += 10;
         ComputeAstroTime(s);
         ComputeSiderealTime(s);
       }},
  };
  for (const auto& c : changes) {
    scenes::SceneRun run = DrawnThenDimmed(c.chartMode);
    c.change(*run.state);
    DrawSkyChart(*run.state);
    EXPECT_TRUE(run.state->starList.entries.empty()) << c.what << " in view " << c.chartMode;
  }
}

}  // namespace
}  // namespace skyrond
