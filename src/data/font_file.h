// "pism.dat": the glyph strings of the vector font.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace skyrond {

constexpr int kFontGlyphCount = 102;
constexpr std::size_t kFontRecordLength = 20;

// Records 1..102 of 20 bytes each, every record one 20-character glyph string (the zero bytes
// padding a short last record read as blanks), into entries 1..102 (entry 0 stays empty). Every
// string is parsed at once: one that is not a glyph string (core/glyph_string.h) is a DataError
// "<path>: record 45 (the glyph of character code 65): glyph string "Q6bdf4ndu5": unknown
// command "Q" at position 1" (the padding blanks left out).
std::array<std::string, kFontGlyphCount + 1> ReadFontGlyphs(const std::string& path);

}  // namespace skyrond
