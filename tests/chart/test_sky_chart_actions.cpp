// The chart's actions in the main loop, played from scripts: the toolbar icons 1 to 5, the redraw
// button, the zoom buttons, a click into the chart, the LM area strip, the night graph's close box,
// Esc, Enter and the right click.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "astro/angles.h"
#include "chart/chart_page.h"
#include "chart/sky_chart.h"
#include "platform/script_input.h"
#include "program/chart_scenes.h"
#include "program/main_loop.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

using Page = std::array<std::uint8_t, Screen::kWidth * Screen::kHeight>;

// Script lines for the toolbar and the chart's buttons.
std::string Icon(int k) {
  // The icons stand 26 pixels apart: icon 1 is clicked at x = -53, icon 5 at x = 51.
  return "click " + std::to_string(26 * k - 79) + " 224\n";
}
const std::string kRedraw = "click -281 230\n";
const std::string kZoomIn = "click -110 165\n";
const std::string kZoomOut = "click -70 165\n";
const std::string kCloseBox = "click 219 133\n";

std::string Repeat(const std::string& line, int times) {
  std::string lines;
  for (int k = 0; k < times; ++k) lines += line;
  return lines;
}

class ChartActions : public ::testing::Test {
 protected:
  void SetUp() override { run_ = scenes::StartAt(testing::DataFolder(), 2007, 8, 12); }
  ProgramState& S() { return *run_.state; }
  // Plays a script through the main loop, which leaves when the script ends.
  void Play(const std::string& script) {
    ScriptInput input(script);
    S().input = &input;
    // Cleared before each script, so that an exit request left by an earlier one is not carried
    // over.
    S().exitRequested = false;
    MainLoop(S());
    // The script input lives only as long as this call, so the state must point to the run's own
    // input again before it is destroyed.
    S().input = run_.input.get();
  }
  // The detail chart centred on the Perseids at a zoom.
  void ShowDetail(int zoom = 2) {
    scenes::SceneSetting scene;
    scene.chartMode = kDetailView;
    scene.zoom = zoom;
    scenes::ShowScene(S(), scene);
  }
  // Paints the chart area black, so that a redraw shows.
  void Smudge() { S().screen.DrawLine(kLeft, kBottom, kRight, kTop, 0, LineShape::kFilledBox); }
  // The chart area has 429 x 403 = 172887 pixels, nearly all of them black after Smudge. The limit
  // of 1000 leaves room for the few black pixels a drawn chart may hold. Without a Smudge
  // beforehand the result says nothing about a redraw.
  bool Redrawn() { return CountInChart(S(), 0) < 1000; }
  scenes::SceneRun run_;
};

TEST_F(ChartActions, IconsOneAndTwoSwitchTheView) {
  // Starting at zoom 4 (scale 768) makes the last scale check meaningful: 192 can only come from a
  // zoom that was set back.
  ShowDetail(4);
  S().showerListOpen = 1;
  Smudge();
  Play(Icon(1));
  EXPECT_EQ(S().chartMode, kAllSkyView);
  EXPECT_EQ(S().showerListOpen, -1);
  EXPECT_FLOAT_EQ(S().chartView.scale, 127);
  EXPECT_TRUE(Redrawn());
  Smudge();
  Play(Icon(2));
  EXPECT_EQ(S().chartMode, kDetailView);
  EXPECT_FLOAT_EQ(S().chartView.scale, 192);  // the all-sky view left zoom 1
  EXPECT_TRUE(Redrawn());
}

TEST_F(ChartActions, IconThreeStepsTheEquipmentLevelAndWraps) {
  // From level 1 the fourth click wraps back to 1. The boundaries are recognised by pixels of
  // colour 3, which are expected at level 2 alone.
  const struct {
    int clicks, level;
    bool boundaries;
  } cases[] = {{1, 2, true}, {2, 3, false}, {3, 4, false}, {4, 1, false}};
  for (const auto& c : cases) {
    // Starts the program anew for each case, because the clicks are counted from the starting
    // level.
    SetUp();
    Play(Repeat(Icon(3), c.clicks));
    EXPECT_EQ(S().chartOptions.equipmentLevel, c.level) << c.clicks;
    EXPECT_EQ(CountInChart(S(), 3) > 0, c.boundaries) << c.clicks;
  }
}

TEST_F(ChartActions, IconFourTogglesTheLmAreas) {
  ShowDetail();
  Play(Icon(4));
  // The panel switches hold 1 for on and -1 for off, so a test for non-zero would not tell them
  // apart.
  EXPECT_EQ(S().chartOptions.lmAreasOn, 1);
  EXPECT_EQ(PixelAt(S(), -114, 160), 8);  // the box of area 1 on the strip
  Play(Icon(4));
  EXPECT_EQ(S().chartOptions.lmAreasOn, -1);
  EXPECT_NE(PixelAt(S(), -114, 160), 8);
}

TEST_F(ChartActions, IconFiveAndTheCloseBoxOpenAndCloseTheNightGraph) {
  Play(Icon(5));
  EXPECT_EQ(S().chartOptions.graphicInfoOpen, 1);
  EXPECT_EQ(PixelAt(S(), 213, 138), 1);  // the close box
  Play(kCloseBox);
  EXPECT_EQ(S().chartOptions.graphicInfoOpen, -1);
  EXPECT_NE(PixelAt(S(), 213, 138), 1);
  // The second click on the same icon closes the graph, without the close box.
  Play(Icon(5) + Icon(5));
  EXPECT_EQ(S().chartOptions.graphicInfoOpen, -1);
  EXPECT_NE(PixelAt(S(), 213, 138), 1);
}

TEST_F(ChartActions, RedrawButtonRemovesTheArrow) {
  ShowDetail();
  // The pointer image is part of the page, so it is put on the spot of the later click before the
  // page is saved. Then the arrow is the only difference.
  Play("move 155 12\n");
  const Page plain = S().screen.Page();
  Play("click 155 12 right\n");
  EXPECT_NE(S().screen.Page(), plain) << "the arrow is drawn";
  // The click on the button takes the pointer away; it has to go back to the same point for the
  // pages to be equal.
  Play(kRedraw + "move 155 12\n");
  EXPECT_EQ(S().screen.Page(), plain);
}

TEST_F(ChartActions, ZoomButtonsStepTheZoomWithinOneToSix) {
  // Seven clicks are more than the five steps of the range, so the zoom has to stop at the end. In
  // the last case the click beyond 6 must not be remembered: one step out gives 5.
  const struct {
    int start;
    std::string clicks;
    int zoom;
  } cases[] = {{2, kZoomIn, 3},           {3, kZoomOut, 2},           {6, kZoomIn, 6},
               {1, kZoomOut, 1},          {2, Repeat(kZoomIn, 7), 6}, {5, Repeat(kZoomOut, 7), 1},
               {6, kZoomIn + kZoomOut, 5}};
  for (const auto& c : cases) {
    ShowDetail(c.start);
    Play(c.clicks);
    EXPECT_EQ(S().zoomStep, c.zoom) << c.start << " " << c.clicks;
    EXPECT_FLOAT_EQ(S().chartView.scale, 192.0f * c.zoom) << c.start << " " << c.clicks;
  }
}

// The sky under a chart point, right ascension in 0..2 pi.
Sky SkyUnder(const ProgramState& s, float x, float y) {
  Sky sky = SkyAt(s, x, y);
  // fmod keeps the sign of its argument, so two full turns are added first: -0.5 becomes 12.066
  // and then 5.783.
  sky.ra = std::fmod(sky.ra + 4 * kPi, 2 * kPi);
  return sky;
}

void ExpectCentre(const ProgramState& s, const Sky& sky) {
  // Compared as an angle, since the two values may lie on either side of the 0 / 2 pi seam.
  EXPECT_NEAR(std::remainder(s.chartView.centreRa - sky.ra, 2 * kPi), 0, 1e-3);
  EXPECT_NEAR(s.chartView.centreDec, sky.dec, 1e-3);
}

TEST_F(ChartActions, ClickIntoTheAllSkyViewCentresTheDetailChartAtZoomTwo) {
  // Read before the click, because the click changes the projection and the same point then shows
  // another part of the sky.
  const Sky sky = SkyUnder(S(), 150, 50);
  Play("click 150 50\n");
  EXPECT_EQ(S().chartMode, kDetailView);
  EXPECT_EQ(S().zoomStep, 2);
  ExpectCentre(S(), sky);
}

TEST_F(ChartActions, ClickIntoTheDetailChartCentresItAndKeepsTheZoom) {
  ShowDetail(4);
  const Sky sky = SkyUnder(S(), 200, -100);
  Play("click 200 -100\n");
  EXPECT_EQ(S().zoomStep, 4);
  ExpectCentre(S(), sky);
}

// The caption "ZOOM" between the buttons belongs to the chart.
TEST_F(ChartActions, ClickBetweenTheZoomButtonsCentresTheChart) {
  // The point at x = -92 lies between the zoom buttons clicked at -110 and -70; the unchanged zoom
  // shows that neither of them took the click.
  ShowDetail(3);
  const Sky sky = SkyUnder(S(), -92, 165);
  Play("click -92 165\n");
  EXPECT_EQ(S().zoomStep, 3);
  ExpectCentre(S(), sky);
}

TEST_F(ChartActions, LmStripCentresTheChartOnTheArea) {
  ShowDetail(5);
  S().chartOptions.lmAreasOn = 1;
  DrawSkyChart(S());
  // The areas follow each other every 14 pixels on the strip: area k is clicked at x = 14 k - 121,
  // which gives 75 for area 14 and -37 for area 6.
  Play("click 75 165\n");  // area 14
  const auto& c = S().lmAreaCorners[14];
  // The corners are stored as right ascension and declination in turn, and the centre is the mean
  // of the first three.
  EXPECT_NEAR(S().chartView.centreRa, (c[0] + c[2] + c[4]) / 3, 1e-6);
  EXPECT_NEAR(S().chartView.centreDec, (c[1] + c[3] + c[5]) / 3, 1e-6);
  EXPECT_EQ(S().zoomStep, 2);
  EXPECT_EQ(S().selectedLmArea, 0);
  Play("click -37 165\n");  // area 6 is centred on RA 0, Dec +23
  EXPECT_NEAR(S().chartView.centreRa, 0, 1e-6);
  EXPECT_NEAR(S().chartView.centreDec, DegToRad(23), 1e-6);
}

TEST_F(ChartActions, EscClosesEveryPanelAndRedraws) {
  ShowDetail();
  S().chartOptions.graphicInfoOpen = 1;
  S().chartOptions.lmAreasOn = 1;
  S().showerListOpen = 1;
  S().helpOpen = 1;
  // Draws the opened panels first, so that the pixel check at the end can tell whether the close
  // box has gone.
  DrawSkyChart(S());
  Smudge();
  Play("key Esc\n");
  EXPECT_EQ(S().chartOptions.graphicInfoOpen, -1);
  EXPECT_EQ(S().chartOptions.lmAreasOn, -1);
  EXPECT_EQ(S().showerListOpen, -1);
  EXPECT_EQ(S().helpOpen, -1);
  EXPECT_TRUE(Redrawn());
  EXPECT_NE(PixelAt(S(), 213, 138), 1);
}

TEST_F(ChartActions, EnterClosesTheShowerListAndRedraws) {
  S().showerListOpen = 1;
  Smudge();
  Play("key Enter\n");
  EXPECT_EQ(S().showerListOpen, -1);
  EXPECT_TRUE(Redrawn());
}

TEST_F(ChartActions, RightClickDrawsTheArrowOnlyOverTheChart) {
  const struct {
    const char* what;
    int x, y;
    int showerListOpen;
    bool arrow;
  } cases[] = {{"on the chart", 155, 12, -1, true},
               {"shower list shown", 155, 12, 1, false},
               {"left of the chart", -125, 12, -1, false},
               {"above the chart", 155, 180, -1, false}};
  for (const auto& c : cases) {
    // Each case starts the program anew, so that no arrow or open list of the case before is on
    // the page.
    SetUp();
    ShowDetail();
    S().showerListOpen = c.showerListOpen;
    const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    // Puts the pointer in place before the page is saved, so that its own movement does not count
    // as a change.
    Play("move " + at + "\n");
    const Page plain = S().screen.Page();
    Play("click " + at + " right\n");
    // Changed pixels of colour 4 inside the chart count as arrow, every other change as a fault,
    // also in the cases that do draw one.
    int added = 0, other = 0;
    for (int py = 0; py < Screen::kHeight; ++py) {
      for (int px = 0; px < Screen::kWidth; ++px) {
        if (S().screen.PhysicalPixel(px, py) == plain[py * Screen::kWidth + px]) continue;
        // The XOR pointer over the arrow's first pixels shows neither colour.
        if (std::abs(px - 320 - c.x) <= 8 && std::abs(239 - py - c.y) <= 8) continue;
        // The chart area in physical pixels: -119 + 320 = 201 to 309 + 320 = 629, and 239 - 173 =
        // 66 to 239 + 229 = 468.
        const bool inChart = px >= 201 && px <= 629 && py >= 66 && py <= 468;
        (inChart && S().screen.PhysicalPixel(px, py) == 4 ? added : other) += 1;
      }
    }
    EXPECT_EQ(added > 0, c.arrow) << c.what;
    EXPECT_EQ(other, 0) << c.what;
  }
}

}  // namespace
}  // namespace skyrond
