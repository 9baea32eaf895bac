/*
 * Prints every chart pixel of colour 15 or 5 that lies clearly below the horizon in one scene; it
 * holds no expectations, so the printed list is its only result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "chart/chart_page.h"
#include "chart/chart_scenes.h"
#include "test_paths.h"
using namespace skyrond; using namespace skyrond::chartpage;
TEST(Dbg, A) {
  auto run = scenes::StartAt(skyrond::testing::DataFolder(), 2007, 8, 12);
  ProgramState& s = *run.state;
  scenes::SceneSpec spec; spec.chartMode=-1; spec.centre=scenes::CentreOn::kHorizon; spec.azimuthDeg=225; spec.altitudeDeg=20; spec.zoom=4;
  scenes::ShowScene(s, spec);
  // 2.5 pixels turned into degrees: at a scale of 768 pixels per radian about 0.19.
  const double tol = 2.5 / s.chartView.scale / kDeg;
  ForEachChartPixel(s, [&](int x, int y, int c) {
    Sky sky = SkyAt(s, x, y); double alt = AltitudeDeg(s, sky.ra, sky.dec);
    if (alt < -tol && (c == 15 || c == 5) && !(x <= -62 && y >= 157)) printf("%d %d c%d alt %.3f\n", x, y, c, alt);
  });
}
