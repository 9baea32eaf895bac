// The stroke font on the observation sheet and every other canvas (canvas.h): the glyph strings of
// "pism.dat" interpreted as pen moves of textScale pixels per unit and drawn with SheetLine, and
// the text writer with its rules for the Slovak marks that a text writes as a "," (acute) or "."
// (caron) before the letter.
//
// Pen commands (either case): u d l r move up, down, left, right; e f g h up-right, down-right,
// down-left, up-left (both axes); an optional signed count of at most two characters follows
// (default 1); the prefix b moves without drawing, n draws and returns to the start. Up is
// towards increasing y on the sheet.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/font_file.h"
#include "sheet/canvas.h"

namespace skyrond {

// Glyph codes of the marks and narrow signs.
constexpr int kAcuteCapital = 91;
constexpr int kAcuteSmall = 92;
constexpr int kCaronCapital = 93;
constexpr int kCaronSmall = 94;
constexpr int kCaronTall = 95;  // the apostrophe-like caron of l and t
constexpr int kCaronOfD = 96;
constexpr int kNarrowComma = 46;
constexpr int kNarrowPeriod = 45;
// Units a character advances; the period and comma before a blank are narrow.
constexpr float kGlyphAdvance = 6;
constexpr float kNarrowAdvance = 3;

// The glyph strings of "pism.dat", records 1..102 for the character codes 21..122 (ProgramState's
// fontGlyphs).
using StrokeFont = std::array<std::string, kFontGlyphCount + 1>;

struct SheetTextState {
  float textX = 0, textY = 0;  // where the next text starts
  float textScale = 2;         // pixels per glyph unit
  float penX = 0, penY = 0;
  bool noAdvance = false;    // the glyph is a mark over the next letter
  bool dotlessNext = false;  // draw the next small i without its dot
  float advance = kGlyphAdvance;
};

// The glyph of character code c (after the substitutions of "-", "+", "/" and ".") from
// (penX, penY); a small "i" after an acute is drawn without its dot. Leaves the pen at the
// glyph's last point.
void DrawSheetGlyph(const StrokeFont& font, Canvas& c, SheetTextState& t, int code);

// A text from (textX, textY): each character textScale x 6 pixels after the last, blanks
// drawing nothing. Before a blank a "." or "," is the narrow period or comma; before a letter a
// "," is an acute and a "." a caron over it (a tall caron over d, l and t), drawn without
// advancing, and ",i" drops the dot of the i; before anything else (digits above all, so that
// "12.3" keeps its point) they are the plain signs. The last character takes no such rule. The
// position after the text is left in penX.
void DrawSheetText(const StrokeFont& font, Canvas& c, SheetTextState& t, std::string_view text);

// DrawSheetText from (x, y) in `colour` with `scale` pixels per glyph unit and a pen of width
// `pen`, for a canvas that keeps no text state of its own.
void WriteCanvasText(const StrokeFont& font, Canvas& c, float x, float y, int colour,
                     std::string_view text, float scale, int pen);

// How far DrawSheetText moves along the text at `scale` (the narrow signs and the marks
// counted).
float SheetTextAdvance(std::string_view text, float scale);

}  // namespace skyrond
