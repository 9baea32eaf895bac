/*
 * Reads the 16 colours back from a fresh ProgramState once its palette table is filled and
 * applied, so they follow the program's own palette code.
 */
#include <memory>

#include "preview_pages.h"
#include "ui/palette.h"

namespace skyrond::art {

ScreenColours NormalScreenColours() {
  const auto s = std::make_unique<ProgramState>();
  FillPaletteTable(*s);
  ApplyPalette(*s);
  ScreenColours colours{};
  for (int i = 0; i < 16; ++i) {
    const auto rgb = s->screen.IndexColour(i);
    colours[static_cast<std::size_t>(i)] = {rgb[0], rgb[1], rgb[2]};
  }
  return colours;
}

}  // namespace skyrond::art
