// The glyph strings of the stroke font: what the load-time check accepts, the screen's turtle
// draws; what it refuses is named with its position.
#include <gtest/gtest.h>

#include <string>

#include "core/glyph_string.h"
#include "core/screen.h"

namespace skyrond {
namespace {

// Gives glyph strings to GlyphStringProblem and expects an empty text for a good one, or else the
// problem with its position counted from 1. Each accepted string is also drawn by DrawTurtle,
// which must not throw, so the check and the drawing agree on these strings.
TEST(GlyphString, MovesWithShortCountsAndPrefixesAreGlyphs) {
  for (const char* glyph : {"", "    ", "u4r2d4bl2           ", "bru4d", "nu5", "BNu", "l-2", "u+3",
                            "U12R1", "e1f1g1h1", "u99d99"}) {
    EXPECT_EQ(GlyphStringProblem(glyph), "") << '"' << glyph << '"';
    Screen screen;
    EXPECT_NO_THROW(screen.DrawTurtle(glyph)) << '"' << glyph << '"';
  }
}

TEST(GlyphString, AnythingElseIsNamedWithItsPosition) {
  // For a count that is too long the position is that of its first character, a digit or a sign: 2
  // in both u123 and l-12. The length 3 keeps the zero byte in the string.
  const struct {
    std::string glyph;
    std::string problem;
  } cases[] = {
      {"Q6bdf4ndu5", "unknown command \"Q\" at position 1"},
      {"u4c4", "unknown command \"c\" at position 3"},
      {"u4;", "unknown command \";\" at position 3"},
      {std::string("u4\0", 3), std::string("unknown command \"") + '\0' + "\" at position 3"},
      {"u123", "a count of more than two characters at position 2"},
      {"l-12", "a count of more than two characters at position 2"},
      {"u-", "a sign without a number at position 2"},
      {"r+d", "a sign without a number at position 2"},
      {"bu4b", "a prefix without a move at position 4"},
      {"u4 r2", "a command after the blanks that end the string at position 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(GlyphStringProblem(c.glyph), c.problem) << c.glyph;
}

}  // namespace
}  // namespace skyrond
