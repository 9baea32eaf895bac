/*
 * Checks the 16 page colours from the table that holds them through to the registers that give
 * them their look. The fixture fills the table and loads the registers from it, and each test then
 * reads both sides or switches night vision and compares again. Colour parts run from 0 to 63, and
 * nightVision is 1 when switched on and -1 when switched back. The page itself stores colour
 * indices, so a switch must leave its contents alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/input.h"
#include "ui/palette.h"

namespace skyrond {
namespace {

using Rgb = std::array<float, 3>;

// Stands in for the real input: it notes the length of each pause instead of waiting, so the tests
// can check pauses without taking that time. The other calls give neutral answers.
class PauseRecorder : public Input {
 public:
  std::string PollKey() override { return ""; }
  MouseInfo MouseState() override { return {}; }
  int MouseReset() override { return 0; }
  void Pause(double seconds) override { pauses.push_back(seconds); }
  void Present(const Screen&) override {}
  void WaitIdle() override {}
  bool Closed() const override { return false; }

  std::vector<double> pauses;
};

Rgb ColourOf(const ProgramState& s, int i) {
  const PaletteEntry& e = s.paletteTable[i];
  return {e.red, e.green, e.blue};
}

// The 6-bit look of index i on the page.
std::array<int, 3> ShownRegisters(const ProgramState& s, int i) {
  // A colour index is not its register number. Index 6 has offset 61, which is register 20, and
  // its red, green and blue stand at 60, 61 and 62 of the flat register list.
  const int r = Screen::RegisterOfIndex(i);
  const auto& reg = s.screen.Registers();
  return {reg[3 * r], reg[3 * r + 1], reg[3 * r + 2]};
}

class PaletteTest : public ::testing::Test {
 protected:
  // The table has to be filled first, because ApplyPalette loads the registers from it. The state
  // only points to the recorder, which stays a member of the fixture.
  void SetUp() override {
    s->input = &input;
    FillPaletteTable(*s);
    ApplyPalette(*s);
  }

  std::unique_ptr<ProgramState> s = std::make_unique<ProgramState>();
  PauseRecorder input;
};

TEST_F(PaletteTest, TableHoldsTheProgramColoursAndRegisters) {
  const struct {
    int index;
    float dacOffset;
    Rgb rgb;
  } cases[] = {
      {0, 1, {50, 50, 50}},    {1, 4, {0, 0, 40}},      {2, 7, {0, 30, 0}},
      {3, 10, {0, 43, 53}},    {4, 13, {47, 0, 0}},     {5, 16, {55, 60, 63}},
      {6, 61, {63, 41, 0}},    {7, 22, {0, 0, 0}},      {8, 169, {31, 31, 31}},
      {9, 172, {0, 30, 50}},   {10, 175, {58, 60, 58}}, {11, 178, {21, 63, 63}},
      {12, 181, {50, 30, 50}}, {13, 184, {50, 50, 50}}, {14, 187, {63, 50, 0}},
      {15, 190, {63, 63, 63}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s->paletteTable[c.index].dacOffset, c.dacOffset) << c.index;
    EXPECT_EQ(ColourOf(*s, c.index), c.rgb) << c.index;
    // dacOffset is the register the 16-colour page shows for the index.
    EXPECT_EQ(c.dacOffset, 1 + 3 * Screen::RegisterOfIndex(c.index)) << c.index;
    const std::array<int, 3> shown = {static_cast<int>(c.rgb[0]), static_cast<int>(c.rgb[1]),
                                      static_cast<int>(c.rgb[2])};
    EXPECT_EQ(ShownRegisters(*s, c.index), shown) << c.index;
  }
  // The 6-bit parts are scaled by 255/63, so 50 gives 202 and 63 reaches the full 255. Multiplying
  // by 4 would give 200 and 252.
  EXPECT_EQ(s->screen.IndexColour(0), (std::array<std::uint8_t, 3>{202, 202, 202}));
  EXPECT_EQ(s->screen.IndexColour(15), (std::array<std::uint8_t, 3>{255, 255, 255}));
}

TEST_F(PaletteTest, ApplyPaletteLeavesUnusedRegistersBlack) {
  // Counts non-zero values on both sides. Black parts of a used colour count on neither, so any
  // surplus means that a register outside the 16 was written.
  int nonZero = 0;
  for (auto v : s->screen.Registers()) nonZero += v != 0;
  int expected = 0;
  for (int i = 0; i < 16; ++i) {
    for (float v : ColourOf(*s, i)) expected += v != 0;
  }
  EXPECT_EQ(nonZero, expected);
}

TEST_F(PaletteTest, ApplyPaletteRejectsAnOffsetOutsideTheTable) {
  // The offset counts from 1 and names the red value, with green and blue behind it. From 767 the
  // blue value would be number 769, past the 768 values of 256 registers; 0 lies before the first.
  s->paletteTable[3].dacOffset = 767;
  EXPECT_THROW(ApplyPalette(*s), std::out_of_range);
  s->paletteTable[3].dacOffset = 0;
  EXPECT_THROW(ApplyPalette(*s), std::out_of_range);
}

TEST_F(PaletteTest, NightVisionDimsRedLessThanGreenAndBlue) {
  ToggleNightVision(*s);
  EXPECT_EQ(s->nightVision, 1);
  // Red is halved while green and blue are cut to a third, then rounded to whole numbers with
  // halves going to the even one: red 47 gives 23.5 and so 24, red 21 gives 10.5 and so 10, and
  // green 50 gives 16.7 and so 17.
  const struct {
    int index;
    Rgb dimmed;
  } cases[] = {
      {0, {25, 17, 17}},  {4, {24, 0, 0}}, {11, {10, 21, 21}}, {14, {32, 17, 0}},
      {15, {32, 21, 21}}, {7, {0, 0, 0}},  {3, {0, 14, 18}},   {6, {32, 14, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourOf(*s, c.index), c.dimmed) << c.index;
    const std::array<int, 3> shown = {static_cast<int>(c.dimmed[0]), static_cast<int>(c.dimmed[1]),
                                      static_cast<int>(c.dimmed[2])};
    EXPECT_EQ(ShownRegisters(*s, c.index), shown) << c.index;
  }
  EXPECT_EQ(input.pauses, std::vector<double>{0.2});
}

TEST_F(PaletteTest, SwitchingTwiceRestoresTheNormalPaletteExactly) {
  const auto table = s->paletteTable;
  const auto registers = s->screen.Registers();
  // Dimming rounds, so it can't be undone by arithmetic: red 47 becomes 24, and doubling that
  // gives 48. Repeating the pair of switches would also show a drift that builds up.
  for (int round = 0; round < 3; ++round) {
    ToggleNightVision(*s);
    ToggleNightVision(*s);
    EXPECT_EQ(s->nightVision, -1);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(s->paletteTable[i].dacOffset, table[i].dacOffset);
      EXPECT_EQ(s->paletteTable[i].red, table[i].red);
      EXPECT_EQ(s->paletteTable[i].green, table[i].green);
      EXPECT_EQ(s->paletteTable[i].blue, table[i].blue);
    }
    EXPECT_EQ(s->screen.Registers(), registers);
  }
  // Three rounds of two switches, with one pause for each switch.
  EXPECT_EQ(input.pauses.size(), 6u);
}

TEST_F(PaletteTest, SwitchChangesOnlyTheLookOfThePage) {
  // Something is drawn first, so that the comparison is not between two blank pages.
  s->screen.DrawCircle(0, 0, 50, 4);
  s->screen.TextAt(3, 3, "Perseids");
  const auto page = s->screen.Page();
  ToggleNightVision(*s);
  EXPECT_EQ(s->screen.Page(), page);
  ToggleNightVision(*s);
  EXPECT_EQ(s->screen.Page(), page);
}

TEST_F(PaletteTest, IndexThirteenLooksLikeTheBackgroundInBothPalettes) {
  // The first round looks at the normal palette and the second at night vision, as the switch
  // comes at the end of the round. Index 13 must follow index 0 in both, or marks drawn in it
  // would show against the background.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ColourOf(*s, 13), ColourOf(*s, 0));
    EXPECT_EQ(s->screen.IndexColour(13), s->screen.IndexColour(0));
    ToggleNightVision(*s);
  }
}

TEST_F(PaletteTest, ToggleWithoutInputSourceDoesNotPause) {
  // Without an input source the switch must still take place and only the pause is left out.
  s->input = nullptr;
  ToggleNightVision(*s);
  EXPECT_EQ(s->nightVision, 1);
  EXPECT_TRUE(input.pauses.empty());
}

}  // namespace
}  // namespace skyrond
