// The stroke font on the sheet: the pen-command interpreter and the text writer's pair rules,
// each text compared with the glyphs it should be made of, drawn one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blank_canvas.h"
#include "core/program_state.h"
#include "data/font_file.h"
#include "sheet/sheet_font.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using sheettest::BlankCanvas;
using sheettest::Pixel;
using sheettest::PixelsOf;

constexpr int kPen = 0;
constexpr float kX = 100, kY = 200, kScale = 2;

ProgramState FontState() {
  ProgramState s;
  s.fontGlyphs = ReadFontGlyphs(testing::DataFolder() + "pism.dat");
  return s;
}

SheetTextState TextAt(float x, float y, float scale) {
  SheetTextState t;
  t.textX = x;
  t.textY = y;
  t.textScale = scale;
  return t;
}

// One glyph of the expected drawing: its code at `units` glyph units right of the text origin.
struct Placed {
  int code;
  float units;
  bool dotless = false;
};

std::vector<std::uint8_t> Expected(const ProgramState& s, const std::vector<Placed>& glyphs) {
  SheetCanvas c = BlankCanvas(kPen);
  c.penWidth = 2;
  for (const Placed& g : glyphs) {
    SheetTextState t = TextAt(kX, kY, kScale);
    t.penX = kX + kScale * g.units;
    t.penY = kY;
    t.dotlessNext = g.dotless;
    DrawSheetGlyph(s.fontGlyphs, c, t, g.code);
  }
  return sheettest::PixelBytes(c);
}

struct Written {
  std::vector<std::uint8_t> pixels;
  float endX;
};

Written Write(const ProgramState& s, const std::string& text) {
  SheetCanvas c = BlankCanvas(kPen);
  c.penWidth = 2;
  SheetTextState t = TextAt(kX, kY, kScale);
  DrawSheetText(s.fontGlyphs, c, t, text);
  return {sheettest::PixelBytes(c), t.penX};
}

TEST(SheetText, TextsAreTheGlyphsOfTheirCharactersAndMarks) {
  const ProgramState s = FontState();
  struct Case {
    std::string text;
    std::vector<Placed> glyphs;
    float advanceUnits;  // where the pen ends, in glyph units
  };
  const std::vector<Case> cases = {
      {"Ab", {{'A', 0}, {'b', 6}}, 12},
      {" ", {}, 6},  // a blank advances and draws nothing
      {"a b", {{'a', 0}, {'b', 12}}, 18},
      {"a,", {{'a', 0}, {',', 6}}, 12},  // the last character takes no pair rule
      {"a.", {{'a', 0}, {kNarrowPeriod, 6}}, 12},
      {"a. b", {{'a', 0}, {kNarrowPeriod, 6}, {'b', 15}}, 21},
      {"a, b", {{'a', 0}, {kNarrowComma, 6}, {'b', 15}}, 21},
      {",a", {{kAcuteSmall, 0}, {'a', 0}}, 6},
      {",A", {{kAcuteCapital, 0}, {'A', 0}}, 6},
      {".c", {{kCaronSmall, 0}, {'c', 0}}, 6},
      {".C", {{kCaronCapital, 0}, {'C', 0}}, 6},
      {".d", {{kCaronOfD, 0}, {'d', 0}}, 6},
      {".l.t", {{kCaronTall, 0}, {'l', 0}, {kCaronTall, 6}, {'t', 6}}, 12},
      {",i", {{kAcuteSmall, 0}, {'i', 0, true}}, 6},
      {"i", {{'i', 0}}, 6},
      // Numbers keep their point and comma: no mark over the digit after them.
      {"12.3", {{'1', 0}, {'2', 6}, {kNarrowPeriod, 12}, {'3', 18}}, 24},
      {"1,5", {{'1', 0}, {',', 6}, {'5', 12}}, 18},
      {" .4", {{kNarrowPeriod, 6}, {'4', 12}}, 18},
      {"-+/", {{59, 0}, {58, 6}, {61, 12}}, 18},
  };
  for (const Case& k : cases) {
    const Written w = Write(s, k.text);
    EXPECT_EQ(w.pixels, Expected(s, k.glyphs)) << "\"" << k.text << "\"";
    EXPECT_EQ(w.endX, kX + kScale * k.advanceUnits) << "\"" << k.text << "\"";
  }
}

TEST(SheetText, DotlessAndDottedSmallIDiffer) {
  const ProgramState s = FontState();
  EXPECT_NE(Expected(s, {{'i', 0, true}}), Expected(s, {{'i', 0}}));
  EXPECT_NE(Write(s, ",i").pixels, Expected(s, {{kAcuteSmall, 0}, {'i', 0}}));
}

TEST(SheetGlyph, PenCommandsMoveByTheirCountsInGlyphUnits) {
  struct Case {
    std::string glyph;
    std::vector<Pixel> pixels;  // drawn with a thin pen from (10, 20), one pixel per unit
    Pixel end;
  };
  const std::vector<Case> cases = {
      {"u12", {}, {10, 32}},  // a two-digit count
      {"bu2r3", {{10, 22}, {11, 22}, {12, 22}, {13, 22}}, {13, 22}},
      {"nr2u", {{10, 20}, {11, 20}, {12, 20}, {10, 21}}, {10, 21}},
      {"R-2", {{8, 20}, {9, 20}, {10, 20}}, {8, 20}},
      {"e2", {{10, 20}, {11, 21}, {12, 22}}, {12, 22}},
      {"hgfd", {{9, 18}, {9, 19}, {8, 20}, {10, 20}, {9, 21}}, {9, 18}},
  };
  for (const Case& k : cases) {
    ProgramState s;
    s.fontGlyphs['A' - 20] = k.glyph;
    SheetCanvas c = BlankCanvas(kPen);
    SheetTextState t = TextAt(10, 20, 1);
    t.penX = 10;
    t.penY = 20;
    DrawSheetGlyph(s.fontGlyphs, c, t, 'A');
    std::vector<Pixel> expected = k.pixels;
    if (k.glyph == "u12") {
      for (int y = 20; y <= 32; ++y) expected.push_back({10, y});
    }
    std::sort(expected.begin(), expected.end(),
              [](Pixel a, Pixel b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    EXPECT_EQ(PixelsOf(c, kPen), expected) << k.glyph;
    EXPECT_EQ(t.penX, static_cast<float>(k.end.x)) << k.glyph;
    EXPECT_EQ(t.penY, static_cast<float>(k.end.y)) << k.glyph;
  }
}

}  // namespace
}  // namespace skyrond
