// The left-click areas of the main screen, tested through scripted clicks in the main loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_input.h"
#include "page_text.h"
#include "program/main_loop.h"
#include "ui/click_dispatch.h"
#include "ui/refresh_panel.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::FixtureDataFolder;
using testing::StartSession;

std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

TEST(ToolbarIcon, MapsTheIconRowToIcons1To14) {
  const struct {
    float x, y;
    int icon;
  } cases[] = {
      {-64, 220, 1}, {296, 220, 14}, {-39, 213, 2}, {-38, 235, 2}, {116, 224, 8},
      {115, 224, 7}, {-65, 220, 0},  {297, 220, 0}, {-64, 212, 0}, {100, 236, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolbarIcon(c.x, c.y), c.icon) << c.x << "," << c.y;
}

TEST(ToolbarClick, FirstAndSecondIconSwitchTheView) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(Click(-39, 220));
  EXPECT_EQ(s.chartMode, kDetailView);
  session.Run(Click(-64, 220));
  EXPECT_EQ(s.chartMode, kAllSkyView);
}

// A fresh start shows the newest list; three presses of icon 6 step through 2006 and 2007 back
// to it.
TEST(ToolbarClick, IconSixStepsThroughTheCatalogueYears) {
  auto session = StartSession(FixtureDataFolder(), {2026, 8, 12});
  ProgramState& s = session.s();
  EXPECT_EQ(s.catalogueFile, "cat2026.tab");
  EXPECT_EQ(testing::TextOnRow(s.screen, 17, 10, 10), "(IMO 2026)");
  const struct {
    const char* file;
    const char* label;
  } presses[] = {
      {"cat2006.tab", "(IMO 2006)"}, {"cat2007.tab", "(IMO 2007)"}, {"cat2026.tab", "(IMO 2026)"}};
  for (const auto& press : presses) {
    session.Run(Click(66, 220));
    EXPECT_EQ(s.catalogueFile, press.file);
    EXPECT_EQ(testing::TextOnRow(s.screen, 17, 10, 10), press.label);
    EXPECT_EQ(s.catalogue.slots[1].code, "QUA") << press.file;
  }
}

// While the daytime list has put "catday.tab" into catalogueFile, the label names the yearly list
// kept in savedCatalogueFile.
TEST(CatalogueLabel, NamesTheYearlyListAlsoWhileTheDaytimeListBorrowsTheFileName) {
  auto session = StartSession(FixtureDataFolder(), {2026, 8, 12});
  ProgramState& s = session.s();
  const struct {
    const char* file;
    const char* label;
  } lists[] = {
      {"cat2026.tab", "(IMO 2026)"}, {"cat2007.tab", "(IMO 2007)"}, {"cat2006.tab", "(IMO 2006)"}};
  for (const auto& list : lists) {
    s.daytimeListOpen = 1;
    s.savedCatalogueFile = list.file;
    s.catalogueFile = "catday.tab";
    RefreshPanel(s);
    EXPECT_EQ(testing::TextOnRow(s.screen, 17, 10, 10), list.label) << list.file;
  }
}

TEST(ButtonClick, StepButtonsStepTheSelectedField) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(Click(-309, 230));
  EXPECT_EQ(s.clock.day, 13);
  s.selectedClockField = 4;
  session.Run(Click(-295, 230) + Click(-295, 230));
  EXPECT_EQ(s.clock.day, 13);
  EXPECT_EQ(s.clock.hour, 19);
}

TEST(ButtonClick, ExitButtonEndsTheLoop) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(Click(310, 230) + "key Up\n");
  EXPECT_TRUE(s.exitRequested);
  EXPECT_EQ(s.clock.day, 12);
}

TEST(ClockFieldClick, SelectsTheFieldAndShowsItInRed) {
  const struct {
    int x;
    int field;
    int column;
  } cases[] = {{-300, 1, 2}, {-273, 2, 6}, {-240, 3, 9}, {-200, 4, 15}, {-177, 5, 18}};
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  for (const auto& c : cases) {
    session.Run(Click(c.x, 217) + "move 0 0\n");  // the pointer off the clock line
    EXPECT_EQ(s.selectedClockField, c.field);
    for (const auto& other : cases) {
      EXPECT_EQ(CellColour(s.screen, 2, other.column), other.field == c.field ? 4 : 1)
          << "click on field " << c.field << ", column " << other.column;
    }
  }
}

TEST(ChartClick, CentresTheDetailChartOnTheClickedSky) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  s.zoomStep = 5;
  session.Run(Click(150, 40));
  EXPECT_EQ(s.chartMode, kDetailView);
  EXPECT_EQ(s.zoomStep, 2) << "coming from the all-sky view";
  EXPECT_FLOAT_EQ(s.chartView.centreRa, s.pointedRA);
  EXPECT_FLOAT_EQ(s.chartView.centreDec, s.pointedDec);

  s.zoomStep = 4;
  const float ra = s.chartView.centreRa;
  session.Run(Click(-92, 165));  // between the zoom buttons: a click into the chart
  EXPECT_EQ(s.zoomStep, 4) << "the detail chart keeps its zoom";
  EXPECT_NE(s.chartView.centreRa, ra);
}

TEST(ZoomClick, PlusAndMinusChangeTheZoomStep) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  s.chartMode = kDetailView;
  s.zoomStep = 3;
  session.Run(Click(-110, 165));
  EXPECT_EQ(s.zoomStep, 4);
  session.Run(Click(-70, 165) + Click(-70, 165));
  EXPECT_EQ(s.zoomStep, 2);
}

TEST(Buttons, BothButtonsTogetherDoNothingAndDoNotPause) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  testing::FakeInput input;
  input.Add("", testing::MouseAt(-39, 220, 3));   // icon 2 with both buttons
  input.Add("", testing::MouseAt(-309, 230, 3));  // the step-up button
  s.input = &input;
  MainLoop(s);
  EXPECT_EQ(s.chartMode, kAllSkyView);
  EXPECT_EQ(s.clock.day, 12);
  EXPECT_EQ(input.pauses, 0);
}

TEST(Buttons, LeftClickPausesAfterReadingTheMouse) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  testing::FakeInput input;
  input.Add("", testing::MouseAt(-39, 220, 1));
  s.input = &input;
  MainLoop(s);
  EXPECT_EQ(input.pauses, 1);
  EXPECT_EQ(s.chartMode, kDetailView);
}

}  // namespace
}  // namespace skyrond
