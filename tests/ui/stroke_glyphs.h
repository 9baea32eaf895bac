// Reads stroke-font characters back from the page: the pixels a pen-command string draws, and
// whether a character cell holds exactly those pixels in one colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/screen.h"

namespace skyrond::testing {

// The pixels (dx, dy) that the pen-command string draws from (0, 0), y up.
std::vector<std::pair<int, int>> GlyphPixels(const std::string& commands);

// True when the cell of a character drawn from (x, y) - x .. x + 4, y - 2 .. y + 8 - holds the
// pixels of the string in the colour and, when `alone`, no other pixel of that colour.
bool GlyphDrawnAt(const Screen& screen, int x, int y, const std::string& commands, int colour,
                  bool alone = true);

}  // namespace skyrond::testing
