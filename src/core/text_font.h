// The 8 x 16 code-page-437 font of the screen's text cells.
#pragma once

#include <cstdint>

namespace skyrond {

// The 16 row bytes of a character, top row first, bit 7 (0x80) the leftmost pixel.
const std::uint8_t* TextGlyph(unsigned char code);

}  // namespace skyrond
