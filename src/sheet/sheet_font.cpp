#include "sheet/sheet_font.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "chart/chart_text.h"
#include "core/glyph_string.h"
#include "data/font_file.h"
#include "sheet/sheet_shapes.h"

namespace skyrond {
namespace {

// The stem of a small i, without its dot (after an acute).
constexpr std::string_view kDotlessI = "bru4d";

bool IsLetter(char ch) {
  return static_cast<unsigned char>(ch) > 64 && std::isalpha(static_cast<unsigned char>(ch));
}

bool IsCapital(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
bool IsSmall(char ch) {
  return ch >= 'a' && ch <= 'z';
}

char At(std::string_view g, std::size_t p) {
  return p < g.size() ? g[p] : ' ';
}

// The glyph string of a code, padded with blanks to its full length.
std::string GlyphString(const StrokeFont& font, int code) {
  std::string g;
  if (code >= 21 && code <= 122) g = font[static_cast<std::size_t>(code - 20)];
  g.resize(kFontRecordLength, ' ');
  return g;
}

// The count after a command at p and the number of characters the command takes: the count runs
// up to the next letter or blank, at most two characters; none means 1.
float CommandCount(std::string_view g, std::size_t p, std::size_t& length) {
  length = 3;
  for (std::size_t k = 1; k <= 3; ++k) {
    const char next = At(g, p + k);
    if (next == ' ' || IsLetter(next)) {
      length = k;
      break;
    }
  }
  if (length == 1) return 1;
  const std::string digits(g.substr(p + 1, length - 1));
  return static_cast<float>(std::strtol(digits.c_str(), nullptr, 10));
}

// The glyph drawn for text character i, and how the pen moves on after it.
struct TextGlyph {
  int code;
  float advance = kGlyphAdvance;
  bool noAdvance = false;
  bool dotlessNext = false;
};

TextGlyph ChooseGlyph(char w, char v, bool last) {
  TextGlyph g{FontCode(static_cast<unsigned char>(w))};
  if (w == ' ' || last) return g;
  // Later rules override earlier ones. The marks apply before letters only: before a digit the
  // "." or "," stays a plain point, so decimal numbers read as numbers.
  if (w == '.' && v == ' ') g = {kNarrowPeriod, kNarrowAdvance};
  if (w == ',' && v == ' ') g = {kNarrowComma, kNarrowAdvance};
  if (w == ',' && IsSmall(v)) g = {kAcuteSmall, kGlyphAdvance, true};
  if (w == ',' && IsCapital(v)) g = {kAcuteCapital, kGlyphAdvance, true};
  if (w == '.' && IsSmall(v)) g = {kCaronSmall, kGlyphAdvance, true};
  if (w == ',' && v == 'i') g.dotlessNext = true;
  if (w == '.' && IsCapital(v)) g = {kCaronCapital, kGlyphAdvance, true};
  if (w == '.' && v == 'd') g = {kCaronOfD, kGlyphAdvance, true};
  if (w == '.' && (v == 'l' || v == 't')) g = {kCaronTall, kGlyphAdvance, true};
  return g;
}

}  // namespace

void DrawSheetGlyph(const StrokeFont& font, Canvas& c, SheetTextState& t, int code) {
  std::string g = GlyphString(font, code);
  if (code == 'i' && t.dotlessNext) {
    g = std::string(kDotlessI);
    g.resize(kFontRecordLength, ' ');
    t.dotlessNext = false;
  }
  g += ' ';
  bool blank = false, noMove = false;
  std::size_t p = 0;
  while (p < kFontRecordLength) {
    const char ch = g[p];
    if (ch == 'b' || ch == 'B') {
      blank = true;
      ++p;
      continue;
    }
    if (ch == 'n' || ch == 'N') {
      noMove = true;
      ++p;
      continue;
    }
    if (!IsPenMove(ch)) {
      // Blanks only pad the end of a string; anything else is no command either.
      blank = noMove = false;
      ++p;
      continue;
    }
    std::size_t length = 1;
    const float k = CommandCount(g, p, length) * t.textScale;
    const PenMove m = PenMoveOf(ch);
    const float x = t.penX + k * m.dx, y = t.penY + k * m.dy;
    if (!blank) SheetLine(c, t.penX, t.penY, x, y);
    if (!noMove) {
      t.penX = x;
      t.penY = y;
    }
    blank = noMove = false;
    p += length;
  }
}

void DrawSheetText(const StrokeFont& font, Canvas& c, SheetTextState& t, std::string_view text) {
  t.penX = t.textX;
  t.penY = t.textY;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool last = i + 1 == text.size();
    const TextGlyph g = ChooseGlyph(text[i], last ? ' ' : text[i + 1], last);
    t.noAdvance = g.noAdvance;
    t.advance = g.advance;
    if (g.dotlessNext) t.dotlessNext = true;
    if (g.code != ' ') {
      const float x = t.penX, y = t.penY;
      DrawSheetGlyph(font, c, t, g.code);
      t.penX = x;
      t.penY = y;
    }
    t.penY = t.textY;
    if (!t.noAdvance) t.penX += t.textScale * t.advance;
  }
}

void WriteCanvasText(const StrokeFont& font, Canvas& c, float x, float y, int colour,
                     std::string_view text, float scale, int pen) {
  c.penColour = colour;
  c.penWidth = pen;
  SheetTextState t;
  t.textScale = scale;
  t.textX = x;
  t.textY = y;
  DrawSheetText(font, c, t, text);
}

float SheetTextAdvance(std::string_view text, float scale) {
  float advance = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool last = i + 1 == text.size();
    const TextGlyph g = ChooseGlyph(text[i], last ? ' ' : text[i + 1], last);
    if (!g.noAdvance) advance += scale * g.advance;
  }
  return advance;
}

}  // namespace skyrond
