/*
 * Draws font text by parsing each glyph string into strokes and scaling them onto the picture. A
 * malformed glyph string throws PenCommandError from the parser.
 */
#include "stroke_drawing.h"

#include "chart/chart_text.h"
#include "pen_commands.h"

namespace skyrond::art {

void DrawGlyphString(RgbPicture& picture, std::string_view glyph, int x, int y,
                     const StrokePen& pen) {
  for (const PenStroke& s : ParsePenCommands(glyph).strokes) {
    // Subtracting turns the font's upward y into the picture's downward y: at scale 3 and y = 50,
    // "u2" ends at 44.
    picture.Line(x + s.x1 * pen.scale, y - s.y1 * pen.scale, x + s.x2 * pen.scale,
                 y - s.y2 * pen.scale, pen.width, pen.colour);
  }
}

void DrawStrokeText(RgbPicture& picture, const FontRecords& font, std::string_view text, int x,
                    int y, const StrokePen& pen) {
  for (char ch : text) {
    const int code = FontCode(static_cast<unsigned char>(ch));
    if (ch != ' ' && code >= 21 && code <= 122) {
      // Codes 21..122 map to entries 1..102, the last of the array.
      DrawGlyphString(picture, font[static_cast<std::size_t>(code - 20)], x, y, pen);
    }
    // Characters without a glyph advance too, so the spacing stays even.
    x += 6 * pen.scale;
  }
}

}  // namespace skyrond::art
