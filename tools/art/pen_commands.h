// The pen-command language of the stroke font: u d l r (up, down, left, right), e f g h
// (up-right, down-right, down-left, up-left), each followed by an optional signed count of at
// most two characters (default 1); prefix b moves without drawing, prefix n draws and returns
// to the start point. Letters in either case; blanks may only pad the end. Units are font
// units, y up, the pen starting at (0, 0).
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace skyrond::art {

struct PenStroke {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PenPath {
  std::vector<PenStroke> strokes;  // the drawn lines, in order
  // Every point the pen reaches, moving or drawing (the start point included): the box the
  // glyph needs.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// Thrown for a string outside the language; what() says what is wrong and where.
class PenCommandError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

PenPath ParsePenCommands(std::string_view commands);

}  // namespace skyrond::art
