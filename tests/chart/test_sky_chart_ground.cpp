// The horizon and the ground: the all-sky view shows the horizon circle with the ground outside
// it, the detail chart the ground below the horizon line, for any centre and zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_page.h"
#include "chart/sky_chart.h"
#include "program/chart_scenes.h"
#include "shared_program_test.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

class Ground : public SharedProgramTest {};

// Pixels whose sky lies clearly above the horizon but show the ground, and pixels clearly below
// it that still show the sky background or the Milky Way.
struct GroundErrors {
  int groundInSky = 0;
  int skyInGround = 0;
};

// The box of the zoom buttons, drawn over the chart's top left corner in colour 15.
bool InZoomButtons(int x, int y) {
  return x <= -62 && y >= 157;
}

GroundErrors CheckDetailGround(const ProgramState& s) {
  // Two pixels of the chart's scale: the horizon line and the seeds lie within that band.
  const double tolerance = 2.5 / s.chartView.scale / kDeg;
  GroundErrors errors;
  ForEachChartPixel(s, [&](int x, int y, int c) {
    const Sky sky = SkyAt(s, static_cast<float>(x), static_cast<float>(y));
    const double alt = AltitudeDeg(s, sky.ra, sky.dec);
    if (alt > tolerance && c == 10) ++errors.groundInSky;
    if (alt < -tolerance && (c == 15 || c == 5) && !InZoomButtons(x, y)) ++errors.skyInGround;
  });
  return errors;
}

TEST_F(Ground, DetailChartShowsTheGroundExactlyBelowTheHorizon) {
  ProgramState& s = State();
  s.chartMode = kDetailView;
  s.chartOptions.equipmentLevel = 1;
  for (int zoom = 1; zoom <= 6; ++zoom) {
    for (float azimuth = 0; azimuth < 360; azimuth += 60) {
      for (float altitude : {-6.0f, -1.0f, 0.5f, 3.0f, 15.0f}) {
        scenes::SceneSetting scene;
        scene.chartMode = kDetailView;
        scene.centre = scenes::CentreOn::kHorizon;
        scene.azimuthDeg = azimuth;
        scene.altitudeDeg = altitude;
        scene.zoom = zoom;
        scenes::ShowScene(s, scene);
        const GroundErrors errors = CheckDetailGround(s);
        // "ANT" sets one colour-10 start point per character.
        EXPECT_LE(errors.groundInSky, 3)
            << "zoom " << zoom << " azimuth " << azimuth << " altitude " << altitude;
        // Label start points are set in the background colour over the ground.
        EXPECT_LE(errors.skyInGround, 60)
            << "zoom " << zoom << " azimuth " << azimuth << " altitude " << altitude;
      }
    }
  }
}

TEST_F(Ground, ChartCentredBelowTheHorizonIsAllGround) {
  ProgramState& s = State();
  scenes::SceneSetting scene;
  scene.chartMode = kDetailView;
  scene.centre = scenes::CentreOn::kHorizon;
  scene.altitudeDeg = -70;
  for (int zoom = 1; zoom <= 6; ++zoom) {
    scene.zoom = zoom;
    scenes::ShowScene(s, scene);
    EXPECT_EQ(CountInChart(s, 5), 0) << zoom;
    int background = 0;
    ForEachChartPixel(s,
                      [&](int x, int y, int c) { background += c == 15 && !InZoomButtons(x, y); });
    EXPECT_LT(background, 60) << zoom;
    EXPECT_GT(CountInChart(s, 10), 100000) << zoom;
  }
}

// The all-sky view: ground (10) outside the horizon circle of radius 200 (colour 8), sky inside.
TEST_F(Ground, AllSkyViewHasTheHorizonCircleWithTheGroundOutside) {
  ProgramState& s = State();
  for (int site : {0, 2}) {
    for (float hour : {18.0f, 21.0f, 0.0f, 3.0f}) {
      scenes::SetSiteAndHour(s, site, hour);
      scenes::ShowScene(s, scenes::SceneSetting{});
      int groundOutside = 0, outside = 0, groundInside = 0, circle = 0;
      ForEachChartPixel(s, [&](int x, int y, int c) {
        const float r = std::hypot(x - kCentreX, y - kCentreY);
        if (r > kHorizonRadius + 1.5f) {
          ++outside;
          groundOutside += c == 10;
        } else if (r < kHorizonRadius - 1.5f) {
          groundInside += c == 10;
        } else if (std::fabs(r - kHorizonRadius) < 0.3f) {
          circle += c == 8;
        }
      });
      // The letters "E" and "W" are drawn on the ground afterwards.
      EXPECT_GT(groundOutside, outside - 60) << site << " " << hour;
      EXPECT_LE(groundInside, 3) << site << " " << hour;
      EXPECT_GT(circle, 20) << site << " " << hour;
      EXPECT_EQ(PixelAt(s, 95, 172), 8);
      EXPECT_EQ(PixelAt(s, 295, -28), 8);
    }
  }
}

}  // namespace
}  // namespace skyrond
