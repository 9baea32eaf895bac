// The left-click areas of the main screen, tested through scripted clicks in the main loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_input.h"
#include "page_text.h"
#include "program/main_loop.h"
#include "test_paths.h"
#include "ui/click_dispatch.h"
#include "ui/refresh_panel.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::FixtureDataFolder;
using testing::StartSession;

// Builds one script line, so several clicks can be joined into a single run. Positions are page
// coordinates with the origin in the middle and y upwards, which puts the toolbar near y = 220.
std::string Click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// The Perseids' row of the side panel on 12 August 2007 (IMO 2007), and the panels over it.
constexpr const char* kPerseidsRow = "click -250 -72\n";
constexpr const char* kInformationIcon = "click 154 220\n";
constexpr const char* kZhrIcon = "click 180 220\n";
// Parks the pointer over the chart, away from the rows and icons, so that its position makes no
// difference when two pages are compared.
constexpr const char* kAway = "move 250 -150\n";

// The cases sit on the edges of the icon row, which takes x -64 to 296 and y 213 to 235, both ends
// included. One step outside gives 0. Between neighbours the change is sharp: x 115 is still icon
// 7 and 116 is icon 8.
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

// A fresh start is already in the all-sky view, so icon 2 is clicked first; otherwise the click on
// icon 1 would prove nothing.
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
// The strip above the chart (x 5..180, text row 3) holds the selected shower's row on the detail
// chart only; the all-sky view clears it.
TEST(ToolbarClick, TheAllSkyViewClearsTheStripAboveTheChart) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  // Counts the pixels in the strip that differ from the background colour 0. The 16 pixel rows
  // from y 193 to 208 are exactly one text row.
  const auto inked = [&] {
    int n = 0;
    for (int x = 5; x <= 180; ++x) {
      for (int y = 193; y <= 208; ++y) n += s.screen.GetPixel(x, y) != 0;
    }
    return n;
  };
  session.Run(std::string(kPerseidsRow));
  ASSERT_EQ(s.chartMode, kDetailView);
  // A rough lower limit is enough here, since the exact text is not the point; after the switch
  // the count has to be exactly 0.
  EXPECT_GT(inked(), 100) << "the Perseids' row over the detail chart";
  session.Run(Click(-64, 220));
  EXPECT_EQ(s.chartMode, kAllSkyView);
  EXPECT_EQ(inked(), 0);
}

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
  // The first press goes from 2026, the last list, round to 2006. The code in slot 1 is checked
  // each time to see that a catalogue is loaded after the file name has changed.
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
  // The fields are set directly and only the panel is redrawn, so the label alone is tested and no
  // daytime list has to be opened through the toolbar.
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
  // The button at x -309 steps up and the one at -295 steps down. At the start the day is the
  // selected field, so the first click turns 12 into 13. With field 4 selected, two steps down
  // take two hours off and leave the day alone.
  session.Run(Click(-309, 230));
  EXPECT_EQ(s.clock.day, 13);
  s.selectedClockField = 4;
  session.Run(Click(-295, 230) + Click(-295, 230));
  EXPECT_EQ(s.clock.day, 13);
  EXPECT_EQ(s.clock.hour, 19);
}

// The "key Up" behind the click has to stay without effect: the loop ends at the button, and the
// day is still 12.
TEST(ButtonClick, ExitButtonEndsTheLoop) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(Click(310, 230) + "key Up\n");
  EXPECT_TRUE(s.exitRequested);
  EXPECT_EQ(s.clock.day, 12);
}

TEST(ClockFieldClick, SelectsTheFieldAndShowsItInRed) {
  // For each clock field: an x inside its click area, its number, and a text column on row 2 where
  // one of its characters stands.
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
    // All five fields are looked at after each click, so a field that keeps its red after losing
    // the selection is noticed too.
    for (const auto& other : cases) {
      EXPECT_EQ(CellColour(s.screen, 2, other.column), other.field == c.field ? 4 : 1)
          << "click on field " << c.field << ", column " << other.column;
    }
  }
}

TEST(ChartClick, CentresTheDetailChartOnTheClickedSky) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  // A step other than 2, so that the check after the click shows it was really set on the way from
  // the all-sky view.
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
  // The kept zoom alone could also mean that the click was ignored; the moved centre shows that it
  // reached the chart.
  EXPECT_NE(s.chartView.centreRa, ra);
}

// Two sessions open the same panel, one closes it with Esc and the other with a click in the box.
// Both end with the pointer in the same place, so the whole pages can be compared and anything
// left behind by the box shows up.
TEST(PanelCloseBox, ClosesTheInformationPanelOrTheZhrCalculatorAsEscDoes) {
  const struct {
    const char* panel;
    const char* icon;
    int x, y;  // inside the close box
  } cases[] = {{"information", kInformationIcon, 212, 133}, {"ZHR calculator", kZhrIcon, 173, 133}};
  for (const auto& c : cases) {
    auto byEsc = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
    byEsc.Run(std::string(kPerseidsRow) + c.icon + "key Esc\n" + kAway);
    auto byBox = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
    ProgramState& s = byBox.s();
    byBox.Run(std::string(kPerseidsRow) + c.icon + kAway);
    // Without this check a panel that never opened would pass, because both flags are -1 while the
    // panels are closed.
    ASSERT_TRUE(s.showerInfoOpen == 1 || s.zhrCalcOpen == 1) << c.panel;
    byBox.Run(Click(c.x, c.y) + kAway);
    EXPECT_EQ(s.showerInfoOpen, -1) << c.panel;
    EXPECT_EQ(s.zhrCalcOpen, -1) << c.panel;
    EXPECT_TRUE(s.screen.Page() == byEsc.s().screen.Page()) << c.panel;
  }
}

TEST(PanelCloseBox, APanelCoveredByTheChartOrAListTakesNoClickThere) {
  // After a chart redraw (the red button) the place of the information panel's close box is
  // chart again; over the list view it is a line of the list.
  auto redrawn = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = redrawn.s();
  // The information panel is opened first and the chart is then drawn over it, so its close box is
  // no longer on the page when the click comes.
  redrawn.Run(std::string(kPerseidsRow) + kInformationIcon + "click -281 230\n");
  const float centreRa = s.chartView.centreRa;
  redrawn.Run(Click(212, 133));
  EXPECT_NE(s.chartView.centreRa, centreRa) << "the click centred the chart";

  auto listed = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& t = listed.s();
  listed.Run(std::string(kPerseidsRow) + kInformationIcon + "click 102 220\n" + Click(212, 133));
  // The closed list alone would not tell a chosen line from a close box; the line number shows
  // that the click went to the list.
  EXPECT_EQ(t.listHoverLine, 4) << "the click chose line 4 of the list";
  EXPECT_EQ(t.showerListOpen, -1) << "and jumped to that shower's maximum";
}

// The detail view is set directly, without a click that would choose its own zoom. The step then
// goes from 3 to 4 with plus and through 3 to 2 with two clicks on minus.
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

// Button value 3 means left and right together. Both places do something on a plain left click,
// switching the view or stepping the day, so an unchanged view and day show that the pair was
// ignored.
TEST(Buttons, BothButtonsTogetherDoNothingAndDoNotPause) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  testing::FakeInput input;
  input.Add("", testing::MouseAt(-39, 220, 3));   // icon 2 with both buttons
  input.Add("", testing::MouseAt(-309, 230, 3));  // the step-up button
  s.input = &input;
  // The loop is called directly because the input is a FakeInput, which counts the pauses; it
  // returns when the queued mouse states are used up.
  MainLoop(s);
  EXPECT_EQ(s.chartMode, kAllSkyView);
  EXPECT_EQ(s.clock.day, 12);
  EXPECT_EQ(input.pauses, 0);
}

// The counterpart of the test above: the same place on icon 2 with the left button alone gives
// exactly one pause, and the click still switches the view.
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
