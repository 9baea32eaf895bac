/*
 * Draws text one character at a time: the character becomes a font code, the code selects a
 * pen-command string in the state, and the turtle draws that string from the point just set.
 */
#include "chart/chart_text.h"

namespace skyrond {

int FontCode(unsigned char c) {
  switch (c) {
    case '-':
      return 59;
    case '+':
      return 58;
    case '/':
      return 61;
    case '.':
      return 45;
    default:
      return c;
  }
}

const std::string& GlyphFor(const ProgramState& s, unsigned char ch) {
  static const std::string kNone;
  const int c = FontCode(ch);
  // Codes 21..122 select entries 1..102, so 'A' (65) reads entry 45. The blank needs its own test,
  // as its code 32 lies inside that range.
  if (ch == ' ' || c < 21 || c > 122) return kNone;
  return s.fontGlyphs[c - 20];
}

void DrawChartChar(ProgramState& s, unsigned char c) {
  if (c == ' ') return;
  const std::string& glyph = GlyphFor(s, c);
  if (!glyph.empty()) s.screen.DrawTurtle(glyph);
}

void DrawGlyphAt(ProgramState& s, float x, float y, int pointColour, unsigned char c) {
  s.screen.SetPixel(x, y, pointColour);
  DrawChartChar(s, c);
}

void DrawChartText(ProgramState& s, float x, float y, std::string_view text) {
  for (char ch : text) {
    s.screen.SetPixel(x, y, 10);
    DrawChartChar(s, static_cast<unsigned char>(ch));
    x += 6;
    if (ch == ' ') x -= 2;
  }
}

}  // namespace skyrond
