/*
 * Draws a pen-command string on a blank scratch screen to learn its pixels, then looks for the
 * same offsets on a real page.
 */
#include "stroke_glyphs.h"

#include <algorithm>
#include <memory>

namespace skyrond::testing {

std::vector<std::pair<int, int>> GlyphPixels(const std::string& commands) {
  auto scratch = std::make_unique<Screen>();
  // DrawTurtle takes no starting point, so this puts the pen at the origin first.
  scratch->SetPixel(0, 0, 0);
  scratch->DrawTurtle("c1" + commands);
  std::vector<std::pair<int, int>> pixels;
  for (int dx = -20; dx <= 20; ++dx) {
    for (int dy = -20; dy <= 20; ++dy) {
      if (scratch->GetPixel(static_cast<float>(dx), static_cast<float>(dy)) == 1) {
        pixels.emplace_back(dx, dy);
      }
    }
  }
  return pixels;
}

bool GlyphDrawnAt(const Screen& screen, int x, int y, const std::string& commands, int colour,
                  bool alone) {
  const std::vector<std::pair<int, int>> pixels = GlyphPixels(commands);
  // With no pixels to compare, the loop below would match anywhere.
  if (pixels.empty()) return false;
  for (const auto& [dx, dy] : pixels) {
    if (screen.GetPixel(static_cast<float>(x + dx), static_cast<float>(y + dy)) != colour) {
      return false;
    }
  }
  // The rest looks for stray pixels of this one colour; other colours in the cell are ignored.
  if (!alone) return true;
  for (int dx = 0; dx <= 4; ++dx) {
    for (int dy = -2; dy <= 8; ++dy) {
      const bool inGlyph =
          std::find(pixels.begin(), pixels.end(), std::pair{dx, dy}) != pixels.end();
      const bool drawn =
          screen.GetPixel(static_cast<float>(x + dx), static_cast<float>(y + dy)) == colour;
      if (drawn != inGlyph) return false;
    }
  }
  return true;
}

}  // namespace skyrond::testing
