// The chart's contents and frame: what each equipment level shows, the zoom clamped to 1..6 with
// the scale that follows it, the cardinal points, the zoom buttons, the LM area strip and the
// star-count table of the chosen area.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_page.h"
#include "chart/sky_chart.h"
#include "program/chart_scenes.h"
#include "shared_program_test.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

class ChartFrame : public SharedProgramTest {};

// Colours that belong to one layer only: 9 the grid, 3 the boundaries and their names, 5 the
// Milky Way, 12 the figures.
TEST_F(ChartFrame, EquipmentLevelChoosesTheLayers) {
  const struct {
    int level;
    bool grid, boundaries, milkyWay, figures;
  } levels[] = {{1, false, false, true, true},
                {2, false, true, true, true},
                {3, true, false, false, true},
                {4, false, false, false, false},
                {5, false, false, true, true}};  // 5 wraps to 1
  for (int chartMode : {kAllSkyView, kDetailView}) {
    for (const auto& l : levels) {
      scenes::SceneSetting scene;
      scene.chartMode = chartMode;
      scene.zoom = 1;
      scene.equipment = l.level;
      scenes::ShowScene(State(), scene);
      const std::string what =
          "level " + std::to_string(l.level) + " view " + std::to_string(chartMode);
      EXPECT_EQ(CountInChart(State(), 9) > 0, l.grid) << what;
      EXPECT_EQ(CountInChart(State(), 3) > 0, l.boundaries) << what;
      EXPECT_EQ(CountInChart(State(), 5) > 0, l.milkyWay) << what;
      EXPECT_EQ(CountInChart(State(), 12) > 0, l.figures) << what;
    }
  }
  EXPECT_EQ(State().chartOptions.equipmentLevel, 1);
}

// A boundary piece far beyond the sky (where adding 0.2 to a float no longer changes it) still
// ends its steps: the chart is drawn and the program goes on.
TEST_F(ChartFrame, ABoundaryPieceBeyondTheSkyEndsItsSteps) {
  ProgramState& s = State();
  const BoundarySegment kept = s.boundarySegments[1];
  s.boundarySegments[1] = {0.3f, 4.2e6f, 4.3e6f};
  scenes::SceneSetting scene;
  scene.equipment = 2;
  scenes::ShowScene(s, scene);
  s.boundarySegments[1] = kept;
  EXPECT_GT(CountInChart(s, 3), 0);
}

// With the LM areas on, the detail chart shows the boundaries whatever the level.
TEST_F(ChartFrame, LmAreasBringTheBoundariesOnTheDetailChart) {
  scenes::SceneSetting scene;
  scene.chartMode = kDetailView;
  scene.equipment = 4;
  scenes::ShowScene(State(), scene);
  EXPECT_EQ(CountInChart(State(), 3), 0);
  State().chartOptions.lmAreasOn = 1;
  DrawSkyChart(State());
  EXPECT_GT(CountInChart(State(), 3), 0);
  EXPECT_GT(CountInChart(State(), 9), 0);  // the area outlines
}

TEST_F(ChartFrame, ZoomIsClampedAndSetsTheScale) {
  const struct {
    int requested, drawn;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}, {6, 6}, {7, 6}, {-2, 1}};
  for (const auto& c : cases) {
    scenes::SceneSetting scene;
    scene.chartMode = kDetailView;
    scene.zoom = c.requested;
    scenes::ShowScene(State(), scene);
    EXPECT_EQ(State().zoomStep, c.drawn) << c.requested;
    EXPECT_FLOAT_EQ(State().chartView.scale, 192.0f * c.drawn) << c.requested;
    EXPECT_FLOAT_EQ(State().chartView.fieldRadiusDeg, 100.0f - 10 * c.drawn) << c.requested;
  }
  scenes::ShowScene(State(), scenes::SceneSetting{});
  EXPECT_EQ(State().zoomStep, 1);
  EXPECT_FLOAT_EQ(State().chartView.scale, 127);
}

// Pixels of pen colour 7 in the 6 x 9 cell of a glyph drawn from (x, y).
int GlyphInk(const ProgramState& s, int x, int y) {
  int ink = 0;
  for (int dy = -1; dy <= 8; ++dy) {
    for (int dx = 0; dx <= 5; ++dx) ink += PixelAt(s, x + dx, y + dy) == 7;
  }
  return ink;
}

TEST_F(ChartFrame, CardinalPoints) {
  scenes::ShowScene(State(), scenes::SceneSetting{});
  EXPECT_GT(GlyphInk(State(), 93, 178), 4);    // N
  EXPECT_GT(GlyphInk(State(), 93, -237), 4);   // S
  EXPECT_GT(GlyphInk(State(), -114, -32), 4);  // E
  EXPECT_GT(GlyphInk(State(), 300, -32), 4);   // W
  scenes::SceneSetting detail;
  detail.chartMode = kDetailView;
  scenes::ShowScene(State(), detail);
  EXPECT_GT(GlyphInk(State(), 93, 178), 4);
  // The detail chart clears the box of the "S".
  for (int y = -238; y <= -231; ++y) {
    for (int x = 93; x <= 103; ++x) EXPECT_EQ(PixelAt(State(), x, y), 0) << x << " " << y;
  }
}

TEST_F(ChartFrame, ZoomButtonsOnTheDetailChartWithoutLmAreas) {
  scenes::SceneSetting detail;
  detail.chartMode = kDetailView;
  scenes::ShowScene(State(), detail);
  // "+": outline colour 7, horizontal and vertical bars colour 4; "-": the horizontal bar only.
  EXPECT_EQ(PixelAt(State(), -117, 160), 7);
  EXPECT_EQ(PixelAt(State(), -106, 171), 7);
  EXPECT_EQ(PixelAt(State(), -112, 165), 4);
  EXPECT_EQ(PixelAt(State(), -112, 168), 4);
  EXPECT_EQ(PixelAt(State(), -76, 160), 7);
  EXPECT_EQ(PixelAt(State(), -71, 165), 4);
  EXPECT_EQ(PixelAt(State(), -71, 168), 15);
  detail.lmArea = 3;
  scenes::ShowScene(State(), detail);
  EXPECT_NE(PixelAt(State(), -112, 168), 4);
  scenes::ShowScene(State(), scenes::SceneSetting{});
  EXPECT_NE(PixelAt(State(), -112, 168), 4);
}

// The number of star counts of an area up to its first empty entry.
int StoredCounts(const ProgramState& s, int area) {
  int j = 1;
  while (j <= 40 && s.lmStarCounts[area + 31 * j] != 0) ++j;
  return j - 1;
}

// Rows of the star-count table that hold ink: star j's row starts at y = 135 - 9 (j - 1).
int TableRows(const ProgramState& s) {
  int rows = 0;
  for (int j = 1; j <= 40; ++j) {
    int ink = 0;
    for (int x = -112; x <= -70; ++x) {
      for (int dy = 0; dy <= 6; ++dy) ink += PixelAt(s, x, 135 - 9 * (j - 1) + dy) == 7;
    }
    rows += ink > 0;
  }
  return rows;
}

int HeadingInk(const ProgramState& s) {
  int ink = 0;
  for (int x = -112; x <= -70; ++x) {
    for (int y = 144; y <= 152; ++y) ink += PixelAt(s, x, y) == 4;
  }
  return ink;
}

TEST_F(ChartFrame, LmStripAndTheTableOfTheChosenArea) {
  for (int area : {14, 1, 30}) {
    scenes::SceneSetting scene;
    scene.chartMode = kDetailView;
    scene.lmArea = area;
    scenes::ShowScene(State(), scene);
    EXPECT_EQ(State().selectedLmArea, 0) << "the chosen area is cleared once drawn";
    EXPECT_EQ(State().zoomStep, 2);
    // Thirty numbered boxes (outline colour 8) on the strip above the chart.
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(PixelAt(State(), -128 + 14 * i, 160), 8) << i;
    ASSERT_GT(StoredCounts(State(), area), 0) << area;
    EXPECT_EQ(TableRows(State()), StoredCounts(State(), area)) << area;
  }
  // The next redraw shows the strip without the table and its heading " N  LM" in colour 4.
  EXPECT_GT(HeadingInk(State()), 5);
  DrawSkyChart(State());
  EXPECT_EQ(HeadingInk(State()), 0);
}

}  // namespace
}  // namespace skyrond
