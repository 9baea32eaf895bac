/*
 * Builds the glyph strip image from its text source. ReadGlyphStripSource checks the number of
 * lines first, then takes them in blocks of a header and its picture rows, which CheckHeader and
 * CopyRow verify and copy.
 */
#include "glyph_strip_source.h"

#include <vector>

#include "source_lines.h"

namespace skyrond::art {
namespace {

void CheckHeader(const SourceLine& line, int n, const std::string& path) {
  const std::vector<std::string> words = SplitWords(line.text);
  // The number is compared as text, so "glyph 01" is refused. The name must be a single word but
  // is not compared with anything.
  if (words.size() != 3 || words[0] != "glyph" || words[1] != std::to_string(n)) {
    FailAt(path, line.number, "\"glyph " + std::to_string(n) + " NAME\" expected");
  }
}

void CopyRow(const SourceLine& line, int n, int row, const std::string& path, ImageBlock& strip) {
  if (line.text.size() != kStripGlyphWidth) {
    FailAt(path, line.number, "a picture row has 7 characters");
  }
  for (int i = 0; i < kStripGlyphWidth; ++i) {
    const char c = line.text[static_cast<std::size_t>(i)];
    if (c != '#' && c != '.') FailAt(path, line.number, "a picture holds only \"#\" and \".\"");
    // Glyph 3 starts at column 16 and ends at 22; column 23 keeps the 0 from the initial fill.
    const int x = kStripGlyphPitch * (n - 1) + i;
    strip.pixels[static_cast<std::size_t>(row * strip.width + x)] = c == '#' ? kStripColour : 0;
  }
}

}  // namespace

ImageBlock ReadGlyphStripSource(const std::string& path) {
  const std::vector<SourceLine> lines = ReadSourceLines(path, Comments::kWholeLines);
  const std::size_t linesPerGlyph = 1 + kStripHeight;
  // With 24 x 14 = 336 lines assured, the block indices below stay in range: glyph 2 has its
  // header at index 14 and its rows at 15..27.
  if (lines.size() != kStripGlyphs * linesPerGlyph) {
    FailIn(path, "24 glyphs of a header line and 13 picture rows expected");
  }
  ImageBlock strip;
  strip.width = kStripGlyphs * kStripGlyphPitch;
  strip.height = kStripHeight;
  strip.pixels.assign(static_cast<std::size_t>(strip.width * strip.height), 0);
  for (int n = 1; n <= kStripGlyphs; ++n) {
    const std::size_t first = (n - 1) * linesPerGlyph;
    CheckHeader(lines[first], n, path);
    for (int row = 0; row < kStripHeight; ++row)
      CopyRow(lines[first + 1 + row], n, row, path, strip);
  }
  return strip;
}

}  // namespace skyrond::art
