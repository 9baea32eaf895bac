// Reads text back from the page: each 8 x 16 cell is matched against the glyphs of the screen
// font, so a test can check what the user sees.
#pragma once

#include <string>

#include "core/screen.h"

namespace skyrond::testing {

// The characters of n text cells from (row, col); a cell that holds no single glyph in one
// colour reads '?'.
std::string TextOnRow(const Screen& screen, int row, int col, int n);

// The colour of the glyph in the cell (row, col); 0 for a blank cell.
int CellColour(const Screen& screen, int row, int col);

// The characters of n cells whose top-left corner is the physical pixel (px, py), for text
// that was copied off the text grid. The top pixel row of the glyphs is not compared (the
// copied strip leaves it out).
std::string TextAtPixel(const Screen& screen, int px, int py, int n);

}  // namespace skyrond::testing
