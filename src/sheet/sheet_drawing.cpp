#include "sheet/sheet_drawing.h"

namespace skyrond {

void SheetWrite(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                std::string_view text, float scale, int pen) {
  d.canvas.penColour = colour;
  d.canvas.penWidth = pen;
  d.text.textScale = scale;
  d.text.textX = x;
  d.text.textY = y;
  DrawSheetText(s, d.canvas, d.text, text);
}

void SheetWriteEach(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                    std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    SheetWrite(s, d, x + kSheetCharacterStep * static_cast<float>(k), y, colour, text.substr(k, 1));
  }
}

}  // namespace skyrond
