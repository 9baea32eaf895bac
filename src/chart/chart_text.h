// Text on the screen with the program's stroke font: each glyph string is a pen-command string
// drawn by the turtle, one pixel per unit, 6 pixels per character.
#pragma once

#include <string>
#include <string_view>

#include "core/program_state.h"

namespace skyrond {

// The character code whose glyph a character is drawn with: "-", "+", "/" and "." use the
// relocated signs 59, 58, 61 and 45; every other character its own code.
int FontCode(unsigned char c);
// The glyph string of a character after the substitutions for "-", "+", "/" and "."; empty for a
// blank or a character without a glyph.
const std::string& GlyphFor(const ProgramState& s, unsigned char c);
// One character from the graphics point, in the current pen colour.
void DrawChartChar(ProgramState& s, unsigned char c);
// One character from (x, y): the start point is set in pointColour first (most callers use the
// chart background, 15), then the glyph is drawn in the current pen colour.
void DrawGlyphAt(ProgramState& s, float x, float y, int pointColour, unsigned char c);
// A text from (x, y): each character's start point is set in colour 10 first; blanks are 4
// pixels wide, other characters 6.
void DrawChartText(ProgramState& s, float x, float y, std::string_view text);

}  // namespace skyrond
