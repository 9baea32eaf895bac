// The two image strips read at start-up: memory images of image tables.
#pragma once

#include <cstddef>
#include <string>

#include "core/image_block.h"

namespace skyrond {

constexpr std::size_t kGlyphStripCapacity = 1444;  // bytes of the glyph strip table
constexpr std::size_t kIconStripCapacity = 4402;   // bytes of the icon strip table

// Both throw DataError naming the file for a table that does not fit its place on the page.
// "mtgra.dat": the glyph cells of the side panel, 13 rows high, wide enough for glyphs 1..21.
ImageBlock ReadGlyphStrip(const std::string& path);
// "ikn.obr": the 14 toolbar icons side by side, 26 pixels apart, within the toolbar band.
ImageBlock ReadIconStrip(const std::string& path);

}  // namespace skyrond
