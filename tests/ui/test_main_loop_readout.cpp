// The pointer read-out on text row 4 in both views, and the list-line marker.
#include <gtest/gtest.h>

#include "page_text.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::FixtureDataFolder;
using testing::StartSession;
using testing::TextOnRow;

TEST(PointerReadout, DueNorthIsAzimuth0OnTheAllSkyViewAnd180OnTheDetailChart) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run("move 95 171\n");  // just above the north point of the horizon
  EXPECT_EQ(TextOnRow(s.screen, 4, 33, 4), "   0");
  EXPECT_EQ(TextOnRow(s.screen, 4, 40, 3), "  0");
  const std::string ra = TextOnRow(s.screen, 4, 58, 6);
  const std::string dec = TextOnRow(s.screen, 4, 68, 6);

  // Centre the detail chart on that point and point at the chart centre.
  session.Run("click 95 171\nmove 95 -28\n");
  ASSERT_EQ(s.chartMode, kDetailView);
  EXPECT_EQ(TextOnRow(s.screen, 4, 33, 4), " 180");
  EXPECT_EQ(TextOnRow(s.screen, 4, 40, 3), "  0");
  EXPECT_EQ(TextOnRow(s.screen, 4, 58, 6), ra);
  EXPECT_EQ(TextOnRow(s.screen, 4, 68, 6), dec);
}

TEST(PointerReadout, KeepsItsTextsBelowTheHorizonAndOutsideTheDetailChart) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run("move 150 0\n");
  const std::string before = TextOnRow(s.screen, 4, 33, 41);
  session.Run("move 300 160\n");  // a corner of the all-sky view, below the horizon
  EXPECT_EQ(TextOnRow(s.screen, 4, 33, 41), before);

  s.chartMode = kDetailView;
  session.Run("move -200 0\n");  // the side panel: no read-out on the detail chart
  EXPECT_EQ(TextOnRow(s.screen, 4, 33, 41), before);
}

TEST(PointerReadout, DistanceToTheSelectedRadiant) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run("click -250 -72\nmove 95 -28\n");  // Perseids selected, pointer on its radiant
  EXPECT_EQ(TextOnRow(s.screen, 4, 46, 4), "   0");
  EXPECT_NEAR(s.pointedDistance, 0, 1e-3);
}

// After the site editor the read-out holds nothing of the old site: left with Esc while the
// pointer stands on the toolbar it is blank; left by the close box, over the sky, it shows what
// the new site reads there. (The degree signs and ticks between the values read as '?'.)
TEST(PointerReadout, IsRewrittenForTheSiteChosenInTheEditor) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run("move 150 0\nclick 255 220\nkey Right\nkey Esc\n");
  ASSERT_EQ(s.site.name, "Coast");
  const std::string blank = TextOnRow(s.screen, 4, 33, 41);
  EXPECT_EQ(blank.find_first_of("0123456789"), std::string::npos) << blank;

  auto closed = StartSession(FixtureDataFolder(), {2007, 8, 12});
  closed.Run("move 150 0\nclick 255 220\nkey Right\nclick 212 133\n");
  const std::string afterEditor = TextOnRow(closed.s().screen, 4, 33, 41);
  closed.Run("move 150 0\nmove 212 133\n");
  EXPECT_EQ(afterEditor, TextOnRow(closed.s().screen, 4, 33, 41));
  EXPECT_NE(afterEditor.substr(0, 4), "    ");
}

TEST(ListMarker, MarksTheCatalogueLineUnderThePointer) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  s.showerListOpen = 1;
  session.Run("move 100 150\n");  // line INT((174 - 150) / 10) = 2
  EXPECT_EQ(s.listHoverLine, 2);
  EXPECT_EQ(s.screen.GetPixel(-117, 147), 4);
  session.Run("move 100 120\n");  // line 5
  EXPECT_EQ(s.screen.GetPixel(-117, 147), 15);
  EXPECT_EQ(s.screen.GetPixel(-117, 117), 4);

  s.daytimeListOpen = 1;
  session.Run("move 100 100\n");
  EXPECT_EQ(s.listHoverLine, 5) << "no marker over the daytime list";
}

}  // namespace
}  // namespace skyrond
