// The toolbar icon sources datasrc/icons/NN_*.txt (NN = 01..14, the icon's place on the toolbar).
//
// Each file: a line "caption TEXT" (the icon's caption on the help screen), lines "colour C N"
// giving the colour index N (0..15, not 13, which never shows) of the picture character C, the
// line "picture" and 23 rows of 23 characters. The icons are XORed onto colour 0, so colour 0
// is the toolbar itself and every other index shows as it is.
#pragma once

#include <string>
#include <vector>

#include "core/image_block.h"

namespace skyrond::art {

constexpr int kIconCount = 14;
constexpr int kIconSize = 23;
constexpr int kIconPitch = 26;

struct IconArt {
  std::string caption;
  ImageBlock picture;  // 23 x 23 colour indices
};

// The 14 icons in toolbar order. Throws DataError naming the file and line.
std::vector<IconArt> ReadIconSources(const std::string& folder);

// The icon strip: the icons side by side, 26 pixels apart, 13 x 26 + 23 pixels wide.
ImageBlock IconStripImage(const std::vector<IconArt>& icons);

}  // namespace skyrond::art
