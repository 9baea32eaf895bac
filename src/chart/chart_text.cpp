#include "chart/chart_text.h"

namespace skyrond {

const std::string& GlyphFor(const ProgramState& s, unsigned char c) {
  static const std::string kNone;
  switch (c) {
    case '-':
      c = 59;
      break;
    case '+':
      c = 58;
      break;
    case '/':
      c = 61;
      break;
    case '.':
      c = 45;
      break;
    default:
      break;
  }
  if (c < 21 || c > 122 || c == ' ') return kNone;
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
