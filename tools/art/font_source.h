// The stroke font source datasrc/font/glyphs.txt and the file "pism.dat" built from it.
//
// Source lines: "CODE GLYPH" for the codes 21..122, each code once and in increasing order; a
// code without GLYPH has no glyph (the blank, 32). "pism.dat" holds record k = the glyph of code
// k + 20, 20 characters padded with blanks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace skyrond::art {

constexpr int kFirstFontCode = 21;
constexpr int kLastFontCode = 122;
constexpr int kFontCodes = kLastFontCode - kFirstFontCode + 1;  // 102 records
constexpr std::size_t kGlyphLength = 20;

// The box every glyph keeps to, in font units from its start point: x 0..5 (the sixth column
// only for the caron of d, which stands right of the letter's stem), y -2..8 (marks over
// capitals reach 8).
constexpr int kGlyphMinX = 0, kGlyphMaxX = 5, kGlyphMinY = -2, kGlyphMaxY = 8;

// Glyph strings by code: entry code - 21.
using FontGlyphStrings = std::array<std::string, kFontCodes>;

// Reads and checks the source: every glyph parses as pen commands, fits 20 characters and stays
// in the glyph box. Throws DataError naming the file and line.
FontGlyphStrings ReadFontSource(const std::string& path);

// The 102 records of "pism.dat".
std::vector<std::uint8_t> EncodeFontFile(const FontGlyphStrings& glyphs);

}  // namespace skyrond::art
