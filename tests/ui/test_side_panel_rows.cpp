// The active-shower rows of the side panel: symbol codes shown as glyphs, the row colours, and
// the row click that selects a shower and centres the detail chart on its radiant.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "astro/clock.h"
#include "data/scratch_files.h"
#include "page_text.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "test_paths.h"
#include "ui/active_list_panel.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::FixtureDataFolder;
using testing::FixturePath;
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
      {"S. 04-Aquariids", "S.  -Aquariids", 4, 4},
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

// Every name of every catalogue the program reads leaves at least one blank before the code in
// column 21: at most 18 characters from column 2, as the panel shows it (a symbol code as one
// blank; a period over the year end shows the stored name).
TEST(ActiveShowerRows, EveryCatalogueNameLeavesABlankBeforeTheCode) {
  int names = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::DataFolder())) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("cat", 0) != 0 || file == "catday.tab") continue;
    auto s = std::make_unique<ProgramState>();
    s->dataFolder = testing::DataFolder();
    s->catalogueFile = file;
    s->clock.year = 2007;
    FillNameTables(*s);
    LoadShowerCatalogue(*s);
    for (int slot = 1; slot <= kLastDaytimeSlot; ++slot) {
      if (slot > s->catalogue.mainCount && slot < kFirstDaytimeSlot) continue;
      const ShowerRecord& shower = s->catalogue.slots[slot];
      if (shower.code.empty()) continue;
      std::string shown =
          ListedByYearEndTest(*s, slot) ? shower.name : ShowSymbolCodes(shower.name).text;
      shown.erase(shown.find_last_not_of(' ') + 1);
      EXPECT_LE(shown.size(), 18u) << file << " slot " << slot << ": " << shower.name;
      ++names;
    }
  }
  EXPECT_GT(names, 60);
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

// The code of the shower at a list position.
std::string CodeAt(const ProgramState& s, float position) {
  return s.catalogue.slots[s.activeShowers.entries[static_cast<int>(position)]].code;
}

// True when the strip above the chart holds the side-panel row of the selected shower.
bool StripShowsTheSelectedRow(const ProgramState& s) {
  const int top = -32 - 16 * static_cast<int>(s.selectedShower);
  for (int dx = 0; dx <= 175; ++dx) {
    for (int dy = 0; dy <= 16; ++dy) {
      if (s.screen.GetPixel(5 + dx, 208 - dy) != s.screen.GetPixel(-312 + dx, top + 16 - dy)) {
        return false;
      }
    }
  }
  return true;
}

TEST(ActiveShowerRows, TheSelectionFollowsTheShowerWhenTheListChanges) {
  const struct {
    const char* steps;  // after picking the Perseids (row 4) on 12 August
    const char* selected;
    int row;
  } cases[] = {
      // Ten days back the list has other rows above the Perseids.
      {"click -270 217\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
       "key Down\nkey Down\nkey Down\nkey Down\n",
       "PER", 0},
      // A month on the Perseids are over: the first row is selected.
      {"click -300 217\nkey Up\n", nullptr, 18},
      // The other year's list has the Perseids in another slot.
      {"click 79 220\n", "PER", 0},
  };
  for (const auto& c : cases) {
    auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
    ProgramState& s = session.s();
    session.Run("click -250 -88\n" + std::string(c.steps));
    const std::string selected = c.selected != nullptr ? c.selected : CodeAt(s, 1);
    EXPECT_EQ(CodeAt(s, s.selectedShower), selected) << c.steps;
    EXPECT_EQ(CodeAt(s, s.listLine), selected) << c.steps;
    const int row = c.row != 0 ? c.row : 17 + static_cast<int>(s.selectedShower);
    EXPECT_EQ(static_cast<int>(s.selectedShower), row - 17) << c.steps;
    EXPECT_EQ(CellColour(s.screen, row, 21), 4) << c.steps;
    for (int other = 18; other < 18 + static_cast<int>(s.activeShowers.activeCount); ++other) {
      if (other != row) {
        EXPECT_NE(CellColour(s.screen, other, 21), 4) << c.steps << other;
      }
    }
    EXPECT_TRUE(StripShowsTheSelectedRow(s)) << c.steps;
  }
}

// The fixture folder with twelve main showers and a daytime stream active in June.
std::string ThirteenActiveInJune() {
  const std::string folder = testing::CopyOfDataFolder(FixtureDataFolder());
  std::filesystem::copy_file(FixturePath("showers/twelve_in_june.tab"), folder + "cat2007.tab",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(FixturePath("showers/catday.tab"), folder + "catday.tab",
                             std::filesystem::copy_options::overwrite_existing);
  return folder;
}

// Thirteen active showers do not fit the eight rows: seven are shown and the last row counts the
// six others; a click there selects nothing.
TEST(ActiveShowerRows, TheLastRowCountsTheShowersWithoutARow) {
  auto session = StartSession(ThirteenActiveInJune(), {2007, 6, 15}, testing::kImo2007);
  ProgramState& s = session.s();
  ASSERT_EQ(s.activeShowers.activeCount, 13);
  EXPECT_EQ(ShownShowerRows(s), 7);
  EXPECT_EQ(TextOnRow(s.screen, 18, 21, 3), "AAA");
  EXPECT_EQ(TextOnRow(s.screen, 24, 21, 3), "GGG");
  EXPECT_EQ(TextOnRow(s.screen, 25, 2, 22), "and 6 more showers    ");
  session.Run("click -250 -150\n");  // row 25
  EXPECT_EQ(s.selectedShower, 1);
  EXPECT_EQ(s.chartMode, kAllSkyView);
  session.Run("click -250 -134\n");  // row 24: the seventh shower
  EXPECT_EQ(s.selectedShower, 7);
}

// Eight active showers (the first eight of the June catalogue, after the daytime stream has
// ended) fill the eight rows without a count.
TEST(ActiveShowerRows, EightShowersFillTheRows) {
  const std::string folder = ThirteenActiveInJune();
  std::vector<std::string> lines;
  std::istringstream text(testing::ReadBytes(folder + "cat2007.tab"));
  for (std::string line; std::getline(text, line);) lines.push_back(line + "\n");
  std::string eight = "8" + lines[0].substr(2);
  for (int i = 1; i <= 8; ++i) eight += lines[i];    // shower lines
  for (int i = 13; i <= 16; ++i) eight += lines[i];  // headings
  for (int i = 17; i <= 24; ++i) eight += lines[i];  // one-line drift records
  testing::WriteBytes(folder + "cat2007.tab", eight);
  auto session = StartSession(folder, {2007, 6, 25}, testing::kImo2007);
  const ProgramState& s = session.s();
  ASSERT_EQ(s.activeShowers.activeCount, 8);
  EXPECT_EQ(ShownShowerRows(s), 8);
  EXPECT_EQ(TextOnRow(s.screen, 25, 2, 8), "Shower H");
  EXPECT_EQ(TextOnRow(s.screen, 25, 21, 3), "HHH");
}

}  // namespace
}  // namespace skyrond
