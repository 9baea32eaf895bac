// The active-shower rows of the side panel: symbol codes shown as glyphs, the row colours, and
// the row click that selects a shower and centres the detail chart on its radiant.
#include <gtest/gtest.h>

#include "page_text.h"
#include "ui/active_list_panel.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::FixtureDataFolder;
using testing::StartSession;
using testing::TextOnRow;

TEST(ShowSymbolCodes, ReplacesACodePairByOneBlankForItsGlyph) {
  const struct {
    const char* name;
    const char* text;
    int glyph;
    int position;
  } cases[] = {
      {"01-Centaurids", " -Centaurids", 1, 1},
      {"Southern 04-Aquarids", "Southern  -Aquarids", 4, 10},
      {"10-Cygnids", " -Cygnids", 10, 1},
      {"Perseids", "Perseids", 0, 0},
      {"36 Tauri", "36 Tauri", 0, 0},    // only pairs starting with 0, 1 or 2
      {"07-02-Pair", " - -Pair", 2, 3},  // the last pair wins
      {"Lone 1", "Lone 1", 0, 0},        // a digit without a partner
  };
  for (const auto& c : cases) {
    const ShownName shown = ShowSymbolCodes(c.name);
    EXPECT_EQ(shown.text, c.text) << c.name;
    EXPECT_EQ(shown.glyph, c.glyph) << c.name;
    EXPECT_EQ(shown.position, c.position) << c.name;
  }
}

// The showers of the 2026 list (the start-up catalogue) active on 12 August 2026 in slot order.
struct Row {
  int row;
  const char* start;  // the text before the symbol glyph (or the whole name)
  const char* code;
  int glyph;  // 0: none
  int glyphColumn;
};
constexpr Row kAugustRows[] = {
    {18, "S.", "SDA", 4, 5},       {19, "", "CAP", 1, 2},  {20, "", "ERI", 7, 2},
    {21, "Perseids", "PER", 0, 0}, {22, "", "KCG", 10, 2},
};

// True when every glyph pixel of strip glyph n is set in colour at the row's blank cell.
bool GlyphDrawn(const ProgramState& s, int n, int row, int column, int colour) {
  const float x = -320.0f + 8.0f * static_cast<float>(column - 1);
  const float y = 242.0f - 16.0f * static_cast<float>(row);
  int glyphPixels = 0;
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 12; ++j) {
      if (s.glyphStrip.width == 0) return false;
      const int px = -319 + 8 * (n - 1) + i + 318;  // column in the strip image
      const int py = 188 - (176 + j);               // row in the strip image
      if (px < 0 || px >= s.glyphStrip.width || py < 0 || py >= s.glyphStrip.height) continue;
      if (s.glyphStrip.At(px, py) != 13) continue;
      ++glyphPixels;
      if (s.screen.GetPixel(x - 1 + i, y + j) != colour) return false;
    }
  }
  return glyphPixels > 0;
}

TEST(ActiveShowerRows, ShowNamesCodesAndSymbolGlyphs) {
  auto session = StartSession(FixtureDataFolder(), {2026, 8, 12});
  const ProgramState& s = session.s();
  ASSERT_EQ(s.activeShowers.activeCount, 5);
  for (const Row& r : kAugustRows) {
    const std::string start = r.start;
    EXPECT_EQ(TextOnRow(s.screen, r.row, 2, static_cast<int>(start.size())), start) << r.row;
    EXPECT_EQ(TextOnRow(s.screen, r.row, 21, 3), r.code) << r.row;
    const int colour = r.row == 18 ? 4 : 1;
    EXPECT_EQ(CellColour(s.screen, r.row, 21), colour) << r.row;
    if (r.glyph != 0) {
      EXPECT_TRUE(GlyphDrawn(s, r.glyph, r.row, r.glyphColumn, colour)) << r.row;
    }
  }
  EXPECT_EQ(TextOnRow(s.screen, 23, 2, 22), std::string(22, ' ')) << "no row after the list";
}

TEST(ActiveShowerRows, ClickSelectsTheShowerAndCentresOnItsRadiant) {
  auto session = StartSession(FixtureDataFolder(), {2026, 8, 12});
  ProgramState& s = session.s();
  session.Run("click -250 -72\n");  // the third row: eta-Eridanids
  EXPECT_EQ(s.selectedShower, 3);
  EXPECT_EQ(s.listLine, 3);
  EXPECT_EQ(s.chartMode, kDetailView);
  EXPECT_EQ(s.zoomStep, 2);
  EXPECT_EQ(s.chartDirty, 0) << "the pass has drawn the chart";
  EXPECT_FLOAT_EQ(s.chartView.centreRa, s.radiants.ra[3]);
  EXPECT_FLOAT_EQ(s.chartView.centreDec, s.radiants.dec[3]);
  EXPECT_EQ(CellColour(s.screen, 20, 21), 4);
  EXPECT_EQ(CellColour(s.screen, 18, 21), 1);
}

TEST(ActiveShowerRows, ClickBelowTheLastShowerChangesNothing) {
  auto session = StartSession(FixtureDataFolder(), {2026, 8, 12});
  ProgramState& s = session.s();
  session.Run("click -250 -120\nclick -250 -20\n");  // row 6 (empty) and above the first row
  EXPECT_EQ(s.selectedShower, 1);
  EXPECT_EQ(s.listLine, 1);
  EXPECT_EQ(s.chartMode, kAllSkyView);
}

}  // namespace
}  // namespace skyrond
