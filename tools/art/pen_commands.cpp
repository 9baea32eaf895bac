/*
 * Parses a pen-command string into strokes and a bounding box in one pass from left to right.
 * ParsePenCommands keeps the pen position and the pending prefixes, gets a unit step for each move
 * letter and scales it by the count that ReadCount takes off the string. The index p is passed by
 * reference, so ReadCount leaves it on the next command. The first problem throws through Fail, so
 * a caller gets no partial path.
 */
#include "pen_commands.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace skyrond::art {
namespace {

struct Direction {
  int dx, dy;
};

// A diagonal steps one unit on both axes, so "e3" ends 3 right and 3 up. Returns false for a
// letter that is no move.
bool MoveDirection(char letter, Direction& direction) {
  switch (letter) {
    case 'u':
      direction = {0, 1};
      return true;
    case 'd':
      direction = {0, -1};
      return true;
    case 'l':
      direction = {-1, 0};
      return true;
    case 'r':
      direction = {1, 0};
      return true;
    case 'e':
      direction = {1, 1};
      return true;
    case 'f':
      direction = {1, -1};
      return true;
    case 'g':
      direction = {-1, -1};
      return true;
    case 'h':
      direction = {-1, 1};
      return true;
    default:
      return false;
  }
}

[[noreturn]] void Fail(std::string_view commands, std::size_t at, const std::string& problem) {
  throw PenCommandError("\"" + std::string(commands) + "\" at character " + std::to_string(at + 1) +
                        ": " + problem);
}

// The count after a move letter: up to two characters of an optional "-" and digits.
int ReadCount(std::string_view commands, std::size_t& p) {
  const std::size_t start = p;
  while (p < commands.size() &&
         (std::isdigit(static_cast<unsigned char>(commands[p])) || commands[p] == '-')) {
    ++p;
  }
  const std::string_view text = commands.substr(start, p - start);
  if (text.empty()) return 1;
  // With two characters the count lies in -9..99; a negative one moves against the letter, so
  // "u-3" goes 3 down.
  if (text.size() > 2) Fail(commands, start, "a count has at most two characters");
  if (text == "-" || text.find('-', 1) != std::string_view::npos) {
    Fail(commands, start, "a count is a number with an optional leading minus sign");
  }
  return std::stoi(std::string(text));
}

}  // namespace

PenPath ParsePenCommands(std::string_view commands) {
  // For an empty or all-blank string npos + 1 wraps to 0, so the loop is skipped and the path
  // stays empty.
  const std::size_t used = commands.find_last_not_of(' ') + 1;
  if (commands.find(' ') < used) Fail(commands, commands.find(' '), "blanks may only pad the end");
  PenPath path;
  int x = 0, y = 0;
  bool blank = false, stay = false;
  std::size_t p = 0;
  while (p < used) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(commands[p])));
    if (letter == 'b' || letter == 'n') {
      if ((letter == 'b' && blank) || (letter == 'n' && stay)) Fail(commands, p, "repeated prefix");
      (letter == 'b' ? blank : stay) = true;
      ++p;
      continue;
    }
    Direction direction{};
    if (!MoveDirection(letter, direction)) Fail(commands, p, "not a pen command");
    ++p;
    const int k = ReadCount(commands.substr(0, used), p);
    // "br3nu2r1" moves to (3, 0) undrawn, draws up to (3, 2), returns to (3, 0) and draws on to
    // (4, 0).
    const int ex = x + direction.dx * k, ey = y + direction.dy * k;
    if (!blank) path.strokes.push_back({x, y, ex, ey});
    path.minX = std::min(path.minX, ex);
    path.maxX = std::max(path.maxX, ex);
    path.minY = std::min(path.minY, ey);
    path.maxY = std::max(path.maxY, ey);
    if (!stay) x = ex, y = ey;
    // A prefix holds for one move only.
    blank = stay = false;
  }
  if (blank || stay) Fail(commands, used - 1, "a prefix without a move");
  return path;
}

}  // namespace skyrond::art
