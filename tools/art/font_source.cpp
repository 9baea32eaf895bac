/*
 * Turns the text source of the stroke font into fixed-length records. ReadFontSource checks order
 * and glyphs while reading, and EncodeFontFile pads the strings it returns. The padding relies on
 * the length check made during reading.
 */
#include "font_source.h"

#include "pen_commands.h"
#include "source_lines.h"

namespace skyrond::art {
namespace {

void CheckGlyph(const std::string& glyph, const std::string& path, int line) {
  if (glyph.size() > kGlyphLength) {
    FailAt(path, line, "the glyph \"" + glyph + "\" is longer than 20 characters");
  }
  // Declared outside the try block because its bounds are checked after parsing. A parse error is
  // reported again through FailAt to add the file and line.
  PenPath pen;
  try {
    pen = ParsePenCommands(glyph);
  } catch (const PenCommandError& error) {
    FailAt(path, line, error.what());
  }
  if (pen.minX < kGlyphMinX || pen.maxX > kGlyphMaxX || pen.minY < kGlyphMinY ||
      pen.maxY > kGlyphMaxY) {
    FailAt(path, line, "the glyph \"" + glyph + "\" leaves the box x 0..5, y -2..8");
  }
}

}  // namespace

FontGlyphStrings ReadFontSource(const std::string& path) {
  FontGlyphStrings glyphs{};
  int expected = kFirstFontCode;
  for (const SourceLine& line : ReadSourceLines(path)) {
    const std::vector<std::string> words = SplitWords(line.text);
    const int code =
        ParseWholeNumber(words[0], kFirstFontCode, kLastFontCode, path, line.number, "the code");
    // One comparison catches gaps, repeats and wrong order: after code 40 just 41 is accepted.
    if (code != expected) {
      FailAt(path, line.number, "code " + std::to_string(expected) + " expected, not " + words[0]);
    }
    if (words.size() > 2) FailAt(path, line.number, "one glyph string per code");
    if (words.size() == 2) CheckGlyph(words[1], path, line.number);
    glyphs[code - kFirstFontCode] = words.size() == 2 ? words[1] : "";
    ++expected;
  }
  // A source that stops early passes the loop; ending at code 100 leaves expected at 101 instead
  // of 123.
  if (expected != kLastFontCode + 1) {
    FailIn(path, "the codes end at " + std::to_string(expected - 1) + " instead of 122");
  }
  return glyphs;
}

std::vector<std::uint8_t> EncodeFontFile(const FontGlyphStrings& glyphs) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(glyphs.size() * kGlyphLength);
  for (const std::string& glyph : glyphs) {
    // A glyph may not exceed 20 characters here, as the unsigned subtraction would wrap. An empty
    // one becomes 20 blanks, and the 102 records make 2040 bytes.
    const std::string record = glyph + std::string(kGlyphLength - glyph.size(), ' ');
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace skyrond::art
