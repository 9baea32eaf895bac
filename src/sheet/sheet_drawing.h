// One observation sheet being drawn: its canvas and the state of its text writer, and the text
// helpers every region of the sheet uses.
#pragma once

#include <string_view>

#include "core/program_state.h"
#include "sheet/sheet_canvas.h"
#include "sheet/sheet_font.h"

namespace skyrond {

struct SheetDrawing {
  SheetCanvas canvas;
  SheetTextState text;
};

// The usual text size: 2 pixels per glyph unit, a 2-pixel pen, 12 pixels per character.
constexpr float kSheetTextScale = 2;
constexpr int kSheetTextPen = 2;
constexpr float kSheetCharacterStep = kSheetTextScale * kGlyphAdvance;

// A text from (x, y) in a colour, with the pair rules of the font.
void SheetWrite(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                std::string_view text, float scale = kSheetTextScale, int pen = kSheetTextPen);
// The characters of a text one at a time, 12 pixels apart: no character takes a pair rule.
void SheetWriteEach(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                    std::string_view text);

}  // namespace skyrond
