// The help screen: the icon copies equal to the toolbar's icons, the captions of both columns on
// the same levels, the legends, the twelve fields of "ttt.txt" (a comma ends one), the title and
// the author line, and the errors of a missing or short help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/data_error.h"
#include "core/program_version.h"
#include "page_text.h"
#include "test_paths.h"
#include "ui/help_screen.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::StartSession;
using testing::TextOnRow;

constexpr const char* kHelpIcon = "click 284 220\nmove 0 -236\n";

float IconLeft(int i) {
  return -64.0f + 26.0f * static_cast<float>(i - 1);
}

TEST(HelpScreen, IconCopiesEqualTheToolbarIconsPixelForPixel) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12});
  session.Run(kHelpIcon);
  const ProgramState& s = session.s();
  ASSERT_EQ(s.helpOpen, 1);
  for (int i = 1; i <= 14; ++i) {
    const float xi = IconLeft(i);
    const float left = i <= 7 ? -114 : 26;
    const float top = i <= 7 ? -110 - xi : -110 - xi + 182;
    int differences = 0;
    std::set<int> colours;
    for (int dx = 0; dx <= 22; ++dx) {
      for (int dy = 0; dy <= 22; ++dy) {
        const int pixel = s.screen.GetPixel(xi + dx, 235.0f - dy);
        colours.insert(pixel);
        if (pixel != s.screen.GetPixel(left + dx, top - dy)) ++differences;
      }
    }
    EXPECT_EQ(differences, 0) << "icon " << i;
    EXPECT_GE(colours.size(), 2u) << "icon " << i << " has a picture inside its frame";
    // The frame drawn around the icon on the toolbar stays there.
    EXPECT_EQ(s.screen.GetPixel(xi, 213), 4) << "icon " << i;
    EXPECT_EQ(s.screen.GetPixel(xi + 22, 235), 4) << "icon " << i;
  }
  EXPECT_EQ(s.screen.GetPixel(-114, -46), 4) << "icon 1's copy at the top of the left column";
  EXPECT_EQ(s.screen.GetPixel(26, -46), 4) << "icon 8's copy at the top of the right column";
}

// The lowest and highest y of the caption pixels (colour 1) between x0 and x1 near y = -60.
std::pair<int, int> CaptionRows(const ProgramState& s, int x0, int x1) {
  int low = 1000, high = -1000;
  for (int x = x0; x <= x1; ++x) {
    for (int y = -70; y <= -48; ++y) {
      if (s.screen.GetPixel(static_cast<float>(x), static_cast<float>(y)) != 1) continue;
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  return {low, high};
}

TEST(HelpScreen, TheCaptionOfIconEightIsLevelWithIconOnesCaption) {
  auto session = StartSession(testing::FixtureDataFolder(), {2007, 8, 12});
  session.Run(kHelpIcon);
  const ProgramState& s = session.s();
  // "All sky view" from x -87 and "Daytime showers list" from x 53, both on the baseline -60.
  const auto left = CaptionRows(s, -87, -87 + 6 * 12);
  const auto right = CaptionRows(s, 53, 53 + 6 * 20);
  EXPECT_GE(left.first, -62);
  EXPECT_LE(left.second, -52);
  EXPECT_LT(left.first, left.second);
  EXPECT_EQ(right, left);
  EXPECT_EQ(ToolbarCaption(8), "Daytime showers list");
  EXPECT_EQ(ToolbarCaption(14), "This help");
  EXPECT_EQ(ToolbarCaption(15), "");
}

TEST(HelpScreen, TheHelpTextTitleAndAuthorLine) {
  auto session = StartSession(testing::FixtureDataFolder(), {2007, 8, 12});
  session.Run(kHelpIcon);
  const ProgramState& s = session.s();
  // The fixture's "ttt.txt": line 1 "skyrond 1.0 - planning ...", line 11 "Click a shower ...".
  // The title is the program's name and version as --version prints them.
  const std::string title(ProgramNameAndVersion());
  EXPECT_EQ(title, "skyrond 1.0");
  const int after = 27 + static_cast<int>(title.size());
  EXPECT_EQ(TextOnRow(s.screen, 6, 27, static_cast<int>(title.size())), title);
  EXPECT_EQ(CellColour(s.screen, 6, 27), 4) << "the title over the first line";
  EXPECT_EQ(CellColour(s.screen, 6, after - 1), 4);
  EXPECT_EQ(TextOnRow(s.screen, 6, after, 11), " - planning");
  EXPECT_EQ(CellColour(s.screen, 6, after + 3), 7);
  EXPECT_EQ(TextOnRow(s.screen, 7, 27, 18), "Sun Moon planets a");
  EXPECT_EQ(TextOnRow(s.screen, 16, 27, 14), "Click a shower");
  EXPECT_EQ(CellColour(s.screen, 16, 27), 2) << "line 11 is green";
  EXPECT_EQ(CellColour(s.screen, 15, 27), 7);
  EXPECT_EQ(TextOnRow(s.screen, 17, 27, 8), "Sky data");
  EXPECT_EQ(TextOnRow(s.screen, 17, 63, 15), "Skyrond authors");
  EXPECT_EQ(CellColour(s.screen, 17, 63), 1);
  // The author line ends inside the text area (x -116..306), whose last whole column is 78:
  // nothing of it from column 79 (x 304) to the screen's edge.
  for (int x = 304; x <= 319; ++x) {
    for (int y = -31; y <= -16; ++y) {
      EXPECT_NE(s.screen.GetPixel(static_cast<float>(x), static_cast<float>(y)), 1)
          << x << "," << y;
    }
  }
}

TEST(HelpScreen, TheLegendsOfStarsAndRadiants) {
  auto session = StartSession(testing::FixtureDataFolder(), {2007, 8, 12});
  session.Run(kHelpIcon);
  const ProgramState& s = session.s();
  // Magnitude 5: one pixel; magnitude -2: a disc of radius 6 (all-sky view).
  EXPECT_EQ(s.screen.GetPixel(290, -199), 7);
  EXPECT_EQ(s.screen.GetPixel(291, -199), 10);
  EXPECT_EQ(s.screen.GetPixel(290, -94), 7);
  EXPECT_EQ(s.screen.GetPixel(295, -94), 7);
  // The radiant circles: selected, other, daytime.
  EXPECT_EQ(s.screen.GetPixel(218, -54), 4);
  EXPECT_EQ(s.screen.GetPixel(238, -54), 1);
  EXPECT_EQ(s.screen.GetPixel(258, -54), 2);
}

TEST(HelpScreen, ACommaEndsAHelpLine) {
  const std::string folder = testing::CopyOfDataFolder(testing::FixtureDataFolder());
  {
    std::ofstream help(folder + "ttt.txt", std::ios::binary);
    help << "Title line\r\nFirst half, second half\r\n";
    for (int i = 3; i <= 12; ++i) help << "Line " << i << "\r\n";
  }
  auto session = StartSession(folder, {2007, 8, 12});
  session.Run(kHelpIcon);
  const ProgramState& s = session.s();
  EXPECT_EQ(TextOnRow(s.screen, 7, 27, 11), "First half ");
  EXPECT_EQ(TextOnRow(s.screen, 8, 27, 12), "second half ");
  EXPECT_EQ(TextOnRow(s.screen, 9, 27, 7), "Line 3 ");
  EXPECT_EQ(TextOnRow(s.screen, 17, 27, 7), "Line 11") << "the twelfth field";
  EXPECT_EQ(CellColour(s.screen, 16, 27), 2) << "field 11, line 10 of the file";
}

// The help text is read and checked at start-up and kept: a missing or short file ends the start,
// and the help screen never reads the file again.
TEST(HelpScreen, TheHelpTextIsReadAtStartUp) {
  const struct {
    const char* contents;  // nullptr: no file
    const char* message;
  } cases[] = {{nullptr, "ttt.txt: the file is missing"},
               {"One\r\nTwo\r\n", "ttt.txt: item 3 of 12: the file ends early"}};
  for (const auto& c : cases) {
    const std::string folder = testing::CopyOfDataFolder(testing::FixtureDataFolder());
    std::filesystem::remove(folder + "ttt.txt");
    if (c.contents != nullptr) std::ofstream(folder + "ttt.txt", std::ios::binary) << c.contents;
    try {
      StartSession(folder, {2007, 8, 12});
      ADD_FAILURE() << "the start went on";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), folder + c.message);
    }
  }
  const std::string folder = testing::CopyOfDataFolder(testing::FixtureDataFolder());
  auto session = StartSession(folder, {2007, 8, 12});
  std::filesystem::remove(folder + "ttt.txt");
  session.Run(kHelpIcon);
  EXPECT_EQ(session.s().helpOpen, 1);
  EXPECT_EQ(TextOnRow(session.s().screen, 7, 27, 18), "Sun Moon planets a");
}

TEST(HelpScreen, EscClosesIt) {
  auto session = StartSession(testing::FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(std::string(kHelpIcon) + "key Esc\n");
  EXPECT_EQ(s.helpOpen, -1);
  EXPECT_NE(TextOnRow(s.screen, 6, 27, 11), "skyrond 1.0");
}

}  // namespace
}  // namespace skyrond
