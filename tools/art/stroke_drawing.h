// Draws glyph strings of the stroke font into a preview picture at any size.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rgb_picture.h"

namespace skyrond::art {

// The font as the program holds it: entry k = record k of "pism.dat" (code k + 20), entry 0
// unused.
using FontRecords = std::array<std::string, 103>;

struct StrokePen {
  int scale = 1;  // picture pixels per font unit
  int width = 1;  // pen width in picture pixels
  Rgb colour;
};

// One glyph string with its start point at picture pixel (x, y) (y down, font y up).
void DrawGlyphString(RgbPicture& picture, std::string_view glyph, int x, int y,
                     const StrokePen& pen);

// A text: each character with the glyph the program draws for it ("-", "+", "/" and "." take
// the glyphs of codes 59, 58, 61 and 45; a blank has none), 6 units apart.
void DrawStrokeText(RgbPicture& picture, const FontRecords& font, std::string_view text, int x,
                    int y, const StrokePen& pen);

}  // namespace skyrond::art
