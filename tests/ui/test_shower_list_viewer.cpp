// The catalogue list viewer: lines on their baselines in their colours, symbol codes drawn as
// symbols with the columns after them in place, digits after column 19 as digits, the foot of a
// 40-shower list, parentheses, the daytime list with its title and borrowed catalogue file, the
// hover mark, and the jump from a shower's line to its maximum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "chart/chart_text.h"
#include "commands/report_command.h"
#include "page_text.h"
#include "stroke_glyphs.h"
#include "test_paths.h"
#include "ui/shower_list_viewer.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::GlyphDrawnAt;
using testing::StartSession;

constexpr const char* kListIcon = "click 102 220\n";
constexpr const char* kDaytimeIcon = "click 128 220\n";

// The x of text column k (from 1) before the narrower column at 49.
int ColumnX(int k) {
  return -114 + 6 * (k - 1);
}

int Baseline(int line, int offset = 0) {
  return offset + 174 - 10 * line;
}

int LineColour(int line) {
  if (line == 1) return 7;
  return line % 2 == 1 ? 8 : 1;
}

const std::string& Glyph(const ProgramState& s, char c) {
  return GlyphFor(s, static_cast<unsigned char>(c));
}

// The symbol of two-digit code n: the glyph of character code 20 + n.
const std::string& Symbol(const ProgramState& s, int n) {
  return s.fontGlyphs[n];
}

testing::Session OpenList(const std::string& folder, std::array<int, 3> date) {
  auto session = StartSession(folder, date, testing::kImo2007);
  session.Run(kListIcon);
  return session;
}

TEST(ListViewer, EachLineStartsOnItsBaselineInItsColour) {
  auto session = OpenList(testing::DataFolder(), {2007, 8, 12});
  const ProgramState& s = session.s();
  ASSERT_EQ(s.showerListOpen, 1);
  ASSERT_EQ(s.catalogue.mainCount, 32);
  // The title line "Shower ..." (its count is not shown), then one line per shower.
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), Baseline(1), Glyph(s, 'S'), 7));
  for (int slot = 1; slot <= s.catalogue.mainCount; ++slot) {
    const std::string& name = s.catalogue.slots[slot].name;
    const int line = slot + 1;
    const bool symbol = name[0] >= '0' && name[0] <= '2';
    const std::string& first = symbol ? Symbol(s, std::stoi(name.substr(0, 2))) : Glyph(s, name[0]);
    EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), Baseline(line), first, LineColour(line)))
        << name;
  }
}

TEST(ListViewer, ASymbolNameKeepsTheColumnsAfterItInPlace) {
  auto session = OpenList(testing::DataFolder(), {2007, 8, 12});
  const ProgramState& s = session.s();
  const int capricornids = 13, perseids = 14;  // view lines of slots 12 and 13
  ASSERT_EQ(s.catalogue.slots[12].name, "01-Capricornids     ");
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), Baseline(capricornids), Symbol(s, 1), 8));
  // The name after the symbol moves one column to the left ...
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(2), Baseline(capricornids), Glyph(s, '-'), 8));
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(3), Baseline(capricornids), Glyph(s, 'C'), 8));
  // ... and the code stands in column 21 as in its neighbours' lines.
  const char* codes[] = {"CAP", "PER"};
  const int lines[] = {capricornids, perseids};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(21 + k), Baseline(lines[i]), Glyph(s, codes[i][k]),
                               LineColour(lines[i])))
          << codes[i];
    }
  }
}

TEST(ListViewer, DigitsFromColumnTwentyOnAreDigits) {
  auto session = OpenList(testing::DataFolder(), {2007, 8, 12});
  const ProgramState& s = session.s();
  // "Quadrantids         QUA Jan 01-Jan 05 Jan 04" and "01-Centaurids       ACE Jan 28-Feb 21".
  const struct {
    int line, column;
    char digit;
  } cases[] = {{2, 29, '0'}, {2, 30, '1'}, {2, 36, '0'}, {2, 43, '0'},
               {3, 29, '2'}, {3, 30, '8'}, {3, 36, '2'}, {3, 37, '1'}};
  for (const auto& c : cases) {
    EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(c.column), Baseline(c.line), Glyph(s, c.digit),
                             LineColour(c.line)))
        << c.line << ":" << c.column;
  }
}

TEST(ListViewer, FortyShowersReachTheFootOfTheChart) {
  const std::string folder = testing::CopyOfDataFolder(testing::DataFolder());
  {
    std::ofstream forty(folder + "forty.tab", std::ios::binary);
    forty << "40 Shower\r\n";
    for (int i = 1; i <= 40; ++i) forty << "Meteors\r\n";
  }
  auto session = StartSession(folder, {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  s.catalogueFile = "forty.tab";
  s.showerListOpen = 1;
  ShowCatalogueList(s);
  EXPECT_EQ(Baseline(41), -236);
  // The last line reaches below the sheet, over the chart's frame.
  for (int k = 1; k <= 7; ++k) {
    EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(k), -236, Glyph(s, "Meteors"[k - 1]), 8, false));
  }
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), -226, Glyph(s, 'M'), 1));
}

TEST(ListViewer, ParenthesesOfAnUncertainMaximumAreParentheses) {
  auto session = StartSession(testing::DataFolder(), {2007, 3, 10}, testing::kImo2006);
  session.Run(kListIcon);
  const ProgramState& s = session.s();
  ASSERT_EQ(s.catalogue.slots[6].code, "VIR");  // "... Jan 25-Apr 15(Mar 24)  4 ..."
  const int line = 7;
  const std::vector<std::pair<int, int>> opening = {{3, 0}, {2, 1}, {1, 2}, {1, 3},
                                                    {1, 4}, {2, 5}, {3, 6}};
  std::vector<std::pair<int, int>> closing;
  for (const auto& [dx, dy] : opening) closing.emplace_back(4 - dx, dy);
  const struct {
    int column;
    const std::vector<std::pair<int, int>>& shape;
    int symbol;  // the symbol the font keeps at the character's code
  } cases[] = {{38, opening, 20}, {45, closing, 21}};
  for (const auto& c : cases) {
    for (const auto& [dx, dy] : c.shape) {
      EXPECT_EQ(s.screen.GetPixel(ColumnX(c.column) + dx, Baseline(line) + dy), 8)
          << c.column << ": " << dx << "," << dy;
    }
    EXPECT_FALSE(GlyphDrawnAt(s.screen, ColumnX(c.column), Baseline(line), Symbol(s, c.symbol), 8));
  }
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(39), Baseline(line), Glyph(s, 'M'), 8));
}

// The mark of the hovered line stands in the margin left of the text: every pixel of the line's
// text area, columns 1 to 40 from baseline to the line above, stays as it was drawn.
TEST(ListViewer, TheHoverMarkLeavesTheTextWhole) {
  auto session = OpenList(testing::DataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  const int line = 17;  // "September Perseids"
  ASSERT_EQ(s.catalogue.slots[line - 1].code, "SPE");
  std::vector<int> before;
  for (int y = Baseline(line); y < Baseline(line) + 10; ++y) {
    for (int x = ColumnX(1); x < ColumnX(41); ++x) before.push_back(s.screen.GetPixel(x, y));
  }
  // The pointer itself stands right of the compared columns.
  session.Run("move 250 " + std::to_string(Baseline(line) + 5) + "\n");
  EXPECT_EQ(s.listHoverLine, line - 1);
  EXPECT_EQ(s.screen.GetPixel(-117, Baseline(line) + 2), 4);
  std::size_t i = 0;
  for (int y = Baseline(line); y < Baseline(line) + 10; ++y) {
    for (int x = ColumnX(1); x < ColumnX(41); ++x) {
      EXPECT_EQ(s.screen.GetPixel(x, y), before[i++]) << x << "," << y;
    }
  }
}

TEST(DaytimeList, HasItsTitleAndBorrowsTheCatalogueFile) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run(kDaytimeIcon);
  EXPECT_EQ(s.daytimeListOpen, 1);
  EXPECT_EQ(s.showerListOpen, -1);
  EXPECT_EQ(s.catalogueFile, "catday.tab");
  EXPECT_EQ(s.savedCatalogueFile, "cat2007.tab");
  EXPECT_TRUE(GlyphDrawnAt(s.screen, 0, 160, Glyph(s, 'D'), 2));
  EXPECT_TRUE(GlyphDrawnAt(s.screen, 6, 160, Glyph(s, 'a'), 2));
  // "Stream ..." and "15-Cetids" (omicron) 20 pixels lower than the main list's lines.
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), Baseline(1, -20), Glyph(s, 'S'), 7));
  EXPECT_TRUE(GlyphDrawnAt(s.screen, ColumnX(1), Baseline(2, -20), Symbol(s, 15), 1));
  EXPECT_EQ(testing::TextOnRow(s.screen, 17, 10, 10), "(IMO 2007)");
}

// The 2026 list holds the daytime Arietids (line 3 of the view) and Sextantids (line 5): their
// lines are marked "main list" in red after their columns; the 2007 list marks none.
TEST(DaytimeList, MarksTheStreamsThatTheMainListHolds) {
  for (const auto& [catalogue, marked] :
       {std::pair{std::optional<int>(), true}, {std::optional<int>(testing::kImo2007), false}}) {
    auto session = StartSession(testing::DataFolder(), {2026, 6, 7}, catalogue);
    session.Run(kDaytimeIcon);
    const ProgramState& s = session.s();
    for (int line = 2; line <= 5; ++line) {
      const bool expected = marked && (line == 3 || line == 5);
      EXPECT_EQ(GlyphDrawnAt(s.screen, ColumnX(61) - 2, Baseline(line, -20), Glyph(s, 'm'), 4),
                expected)
          << "line " << line << (marked ? " of the 2026 list" : " of the 2007 list");
    }
  }
}

// Each heading of the title line starts where the values of its column start, and in the daytime
// list a blank stands between the code (file columns 21-23) and the activity, which the file
// joins ("OCEMay 07-Jun 09"). x: the text column of the view, 2 pixels less after the narrower
// column (49 in the main list, 48 in the daytime list).
TEST(ListViewer, HeadingsStandOverTheirColumns) {
  const struct {
    const char* view;
    int line;  // of the view; 1 is the title line
    int x;
    char c;
  } cases[] = {
      // "Quadrantids         QUA Jan 01-Jan 05 Jan 04 283.16 230 +49 41 2.1 120"
      {"main", 1, ColumnX(1), 'S'},
      {"main", 2, ColumnX(1), 'Q'},
      {"main", 1, ColumnX(25), 'A'},
      {"main", 2, ColumnX(25), 'J'},
      {"main", 1, ColumnX(39), 'M'},
      {"main", 2, ColumnX(39), 'J'},
      {"main", 1, ColumnX(53) - 2, 'R'},
      {"main", 2, ColumnX(53) - 2, '2'},
      {"main", 1, ColumnX(57) - 2, 'D'},
      {"main", 2, ColumnX(57) - 2, '+'},
      {"main", 1, ColumnX(68) - 2, 'Z'},
      {"main", 2, ColumnX(68) - 2, '1'},
      // "15-Cetids           OCEMay 07-Jun 09 May 14-May 25  28  -3", line 5 "Sextantids ... 152"
      {"daytime", 2, ColumnX(21), 'O'},
      {"daytime", 2, ColumnX(23), 'E'},
      {"daytime", 1, ColumnX(25), 'A'},
      {"daytime", 2, ColumnX(25), 'M'},
      {"daytime", 1, ColumnX(39), 'M'},
      {"daytime", 2, ColumnX(39), 'M'},
      {"daytime", 1, ColumnX(53) - 2, 'R'},
      {"daytime", 5, ColumnX(53) - 2, '1'},
  };
  auto main = OpenList(testing::DataFolder(), {2007, 8, 12});
  auto daytime = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  daytime.Run(kDaytimeIcon);
  for (const auto& c : cases) {
    const bool isMain = std::string(c.view) == "main";
    const ProgramState& s = isMain ? main.s() : daytime.s();
    EXPECT_TRUE(GlyphDrawnAt(s.screen, c.x, Baseline(c.line, isMain ? 0 : -20), Glyph(s, c.c),
                             LineColour(c.line)))
        << c.view << " line " << c.line << " '" << c.c << "' at " << c.x;
  }
  const ProgramState& s = daytime.s();
  EXPECT_FALSE(GlyphDrawnAt(s.screen, ColumnX(24), Baseline(2, -20), Glyph(s, 'M'), 1, false))
      << "a blank after the code";
}

TEST(DaytimeList, EscEnterOrAnyClickGivesTheCatalogueFileBack) {
  for (const char* close : {"key Esc\n", "key Enter\n", "click -250 100\n", "click 200 0\n"}) {
    auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
    ProgramState& s = session.s();
    session.Run(std::string(kDaytimeIcon) + close);
    EXPECT_EQ(s.daytimeListOpen, -1) << close;
    EXPECT_EQ(s.catalogueFile, "cat2007.tab") << close;
    EXPECT_FALSE(GlyphDrawnAt(s.screen, 0, 160, Glyph(s, 'D'), 2)) << "the chart is drawn again";
  }
}

// The clock lands on the minute of the maximum that the night report gives from the same clock:
// the Perseids of 2007, and the Quadrantids of the 2026 list from 30 December, whose coming
// maximum is in January of the next year.
TEST(ListJump, TheLineLandsOnTheMinuteOfTheMaximumTheReportGives) {
  const struct {
    std::array<int, 3> date;
    std::optional<int> catalogue;
    const char* list;
    int y;  // the shower's line: INT((174 - y) / 10)
    const char* code;
    const char* lands;
  } cases[] = {
      {{2007, 8, 12}, testing::kImo2007, "2007", 40, "PER", "2007-08-13 06:12"},
      {{2026, 12, 30}, std::nullopt, "2026", 160, "QUA", "2027-01-04 04:27"},
  };
  for (const auto& c : cases) {
    auto session = StartSession(testing::DataFolder(), c.date, c.catalogue);
    session.Run(std::string(kListIcon) + "move 100 " + std::to_string(c.y) + "\nclick 100 " +
                std::to_string(c.y) + "\n");
    ProgramState& s = session.s();
    EXPECT_EQ(s.showerListOpen, -1) << c.code;
    EXPECT_EQ(s.chartMode, kDetailView) << c.code;
    EXPECT_EQ(s.zoomStep, 2) << c.code;
    const int entry = static_cast<int>(s.selectedShower);
    ASSERT_GE(entry, 1) << c.code;
    EXPECT_EQ(s.catalogue.slots[s.activeShowers.entries[entry]].code, c.code);
    EXPECT_EQ(s.listLine, s.selectedShower) << c.code;
    EXPECT_FLOAT_EQ(s.chartView.centreRa, s.radiants.ra[entry]) << c.code;
    EXPECT_FLOAT_EQ(s.chartView.centreDec, s.radiants.dec[entry]) << c.code;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%04.0f-%02.0f-%02.0f %02.0f:%02.0f", s.clock.year,
                  s.clock.month, s.clock.day, s.clock.hour, s.clock.minute);
    EXPECT_EQ(std::string(clock), c.lands);

    std::ostringstream out, err;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.date[0], c.date[1], c.date[2]);
    ASSERT_EQ(RunNightReport({"--date", date, "--catalogue", c.list, "--site", "0", "--data",
                              testing::DataFolder()},
                             out, err),
              0)
        << err.str();
    EXPECT_NE(out.str().find(std::string(c.code) + " "), std::string::npos);
    EXPECT_NE(out.str().find(std::string("maximum ") + c.lands), std::string::npos) << out.str();
  }
}

TEST(ListJump, ALineWithoutAShowerDoesNothing) {
  for (int y : {170, -200}) {  // the title line; line 37 after the 32 showers
    auto session = OpenList(testing::DataFolder(), {2007, 8, 12});
    ProgramState& s = session.s();
    session.Run("click 100 " + std::to_string(y) + "\n");
    EXPECT_EQ(s.showerListOpen, 1) << y;
    EXPECT_EQ(s.clock.day, 12) << y;
    EXPECT_EQ(s.clock.hour, 21) << y;
  }
}

}  // namespace
}  // namespace skyrond
