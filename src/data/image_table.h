// Image tables (the icon strip, the glyph strip, the SaveBlock images): 16-bit width w in pixels,
// 16-bit height h in rows (little-endian), then for each row, top row first, four bit planes in
// the order plane 3, 2, 1, 0, each ceil(w / 8) bytes, the leftmost pixel in the most significant
// bit. A pixel's colour index is the sum of 2^k over the planes k whose bit is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/image_block.h"

namespace skyrond {

// The bytes a w x h table takes, header included.
std::size_t ImageTableSize(int width, int height);

// Decodes a table; bytes after the image are ignored. Throws DataError, naming `source`, when the
// bytes are fewer than the header says.
ImageBlock DecodeImageTable(const std::vector<std::uint8_t>& bytes,
                            const std::string& source = "image table");

// The table of an image (width and height 0..65535, colour indices 0..15).
std::vector<std::uint8_t> EncodeImageTable(const ImageBlock& image);

}  // namespace skyrond
