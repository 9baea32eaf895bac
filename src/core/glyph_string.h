// The pen-command strings of the stroke font (the glyph strings of "pism.dat"): moves U, D, L,
// R, E, F, G, H in either case, each with an optional signed count of at most two characters
// ("u", "u4", "u12", "l-2"), each optionally after the prefixes B (move without drawing) and N
// (draw and return); blanks only pad the string at its end. The screen's turtle and the sheet's
// interpreter, which reads a count from at most the two characters after its letter, both draw
// every string of this form.
#pragma once

#include <string>
#include <string_view>

namespace skyrond {

// The unit step of a move letter: U up, D down, L left, R right, E up-right, F down-right, G
// down-left, H up-left, in either case.
struct PenMove {
  float dx = 0;
  float dy = 0;
};

// True for the eight move letters in either case.
bool IsPenMove(char letter);
// The step of a move letter; (0, 0) for any other character.
PenMove PenMoveOf(char letter);

// "" for a glyph string of that form, otherwise what is wrong, for example
// "unknown command \"Q\" at position 1".
std::string GlyphStringProblem(std::string_view glyph);

}  // namespace skyrond
