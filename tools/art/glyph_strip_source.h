// The glyph strip source datasrc/glyphs/strip.txt: the Greek letters the side panel copies.
//
// For each glyph n = 1..24 in order: a line "glyph N NAME", then 13 lines of 7 characters, "#" a
// pixel of colour 13 and "." an empty one. In the strip, glyph n fills columns 8 (n - 1) ..
// 8 (n - 1) + 6; column 8 (n - 1) + 7 stays empty.
#pragma once

#include <string>

#include "core/image_block.h"

namespace skyrond::art {

constexpr int kStripGlyphs = 24;
constexpr int kStripGlyphWidth = 7;
constexpr int kStripGlyphPitch = 8;
constexpr int kStripHeight = 13;
constexpr int kStripColour = 13;

// The strip image, 24 x 8 pixels wide and 13 high. Throws DataError naming the file and line.
ImageBlock ReadGlyphStripSource(const std::string& path);

}  // namespace skyrond::art
