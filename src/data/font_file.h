// "pism.dat": the glyph strings of the vector font.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace skyrond {

constexpr int kFontGlyphCount = 102;
constexpr std::size_t kFontRecordLength = 20;

// Records 1..102 of 20 bytes each, every record one 20-character text, into entries 1..102
// (entry 0 stays empty).
std::array<std::string, kFontGlyphCount + 1> ReadFontGlyphs(const std::string& path);

}  // namespace skyrond
