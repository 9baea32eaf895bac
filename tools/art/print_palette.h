// The print palette source datasrc/sheet_palette.txt: 256 lines "INDEX RED GREEN BLUE" for the
// indices 0..255 in order, components 0..255.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace skyrond::art {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};

using PrintPalette = std::array<Rgb, 256>;

// Throws DataError naming the file and line.
PrintPalette ReadPrintPalette(const std::string& path);

}  // namespace skyrond::art
