/*
 * Checks pen-command strings and turns move letters into unit steps. GlyphStringProblem walks the
 * string once, taking prefixes singly and each move with its count, and stops at the first
 * mistake. Positions in its messages count from 1.
 */
#include "core/glyph_string.h"

namespace skyrond {
namespace {

bool IsPrefix(char c) {
  return std::string_view("BNbn").find(c) != std::string_view::npos;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string At(std::size_t p) {
  return " at position " + std::to_string(p + 1);
}

// The characters of the count after a move letter at p: an optional sign and digits.
std::size_t CountLength(std::string_view g, std::size_t p) {
  // The length is not limited here: "u123" gives 3, which the caller refuses.
  std::size_t q = p;
  if (q < g.size() && (g[q] == '+' || g[q] == '-')) ++q;
  while (q < g.size() && IsDigit(g[q])) ++q;
  return q - p;
}

}  // namespace

// Must hold the same letters as PenMoveOf; one missing there would pass the check but step (0, 0).
bool IsPenMove(char letter) {
  return std::string_view("UDLREFGHudlrefgh").find(letter) != std::string_view::npos;
}

PenMove PenMoveOf(char letter) {
  switch (letter) {
    case 'U':
    case 'u':
      return {0, 1};
    case 'D':
    case 'd':
      return {0, -1};
    case 'L':
    case 'l':
      return {-1, 0};
    case 'R':
    case 'r':
      return {1, 0};
    case 'E':
    case 'e':
      return {1, 1};
    case 'F':
    case 'f':
      return {1, -1};
    case 'G':
    case 'g':
      return {-1, -1};
    case 'H':
    case 'h':
      return {-1, 1};
    default:
      return {0, 0};
  }
}

std::string GlyphStringProblem(std::string_view g) {
  bool prefixed = false;
  std::size_t p = 0;
  while (p < g.size() && g[p] != ' ') {
    const char c = g[p];
    if (IsPrefix(c)) {
      prefixed = true;
      ++p;
      continue;
    }
    if (!IsPenMove(c)) return "unknown command \"" + std::string(1, c) + "\"" + At(p);
    const std::size_t count = CountLength(g, p + 1);
    if (count > 2) return "a count of more than two characters" + At(p + 1);
    // The count's last character decides: "u-" is refused at position 2, "u-2" passes.
    if (count > 0 && !IsDigit(g[p + count])) return "a sign without a number" + At(p + 1);
    prefixed = false;
    p += 1 + count;
  }
  // A prefix has been passed, so p is at least 1 and p - 1 is its place.
  if (prefixed) return "a prefix without a move" + At(p - 1);
  const std::size_t rest = g.find_first_not_of(' ', p);
  if (rest != std::string_view::npos) {
    return "a command after the blanks that end the string" + At(rest);
  }
  return "";
}

}  // namespace skyrond
