/*
 * Reads text back from the pixels of a screen, so tests can check what was drawn. Each 8 by 16
 * cell is reduced to a bit pattern and looked up among the font's glyphs. ReadCell and GlyphIndex
 * must agree on the layout: row 0 is left out and the leftmost pixel is the high bit.
 */
#include "page_text.h"

#include <array>
#include <map>

#include "core/text_font.h"

namespace skyrond::testing {
namespace {

using CellBits = std::array<std::uint8_t, 16>;

// Printable characters and the block cursor, by their glyph rows 1..15.
const std::map<CellBits, char>& GlyphIndex() {
  static const std::map<CellBits, char> index = [] {
    std::map<CellBits, char> m;
    auto add = [&m](unsigned char code) {
      const std::uint8_t* rows = TextGlyph(code);
      CellBits bits{};
      for (int r = 1; r < 16; ++r) bits[r] = rows[r];
      // emplace keeps the first entry, so of two codes with equal glyphs the one added earlier is
      // reported.
      m.emplace(bits, static_cast<char>(code));
    };
    add(' ');
    for (int c = 33; c < 127; ++c) add(static_cast<unsigned char>(c));
    add(0xDB);
    return m;
  }();
  return index;
}

struct Cell {
  char text = '?';
  int colour = 0;
};

Cell ReadCell(const Screen& screen, int px, int py) {
  Cell cell;
  CellBits bits{};
  for (int r = 1; r < 16; ++r) {
    for (int i = 0; i < 8; ++i) {
      const int x = px + i, y = py + r;
      if (x < 0 || y < 0 || x >= Screen::kWidth || y >= Screen::kHeight) return cell;
      const int c = screen.PhysicalPixel(x, y);
      if (c == 0) continue;
      // Two colours in one cell cannot be a single character; '?' comes back with the second
      // colour.
      if (cell.colour != 0 && c != cell.colour) return {'?', c};
      cell.colour = c;
      bits[r] |= static_cast<std::uint8_t>(0x80 >> i);
    }
  }
  auto found = GlyphIndex().find(bits);
  if (found != GlyphIndex().end()) cell.text = found->second;
  return cell;
}

}  // namespace

std::string TextOnRow(const Screen& screen, int row, int col, int n) {
  // Rows and columns count from 1: row 2, column 3 starts at pixel 16, 16.
  return TextAtPixel(screen, 8 * (col - 1), 16 * (row - 1), n);
}

int CellColour(const Screen& screen, int row, int col) {
  return ReadCell(screen, 8 * (col - 1), 16 * (row - 1)).colour;
}

std::string TextAtPixel(const Screen& screen, int px, int py, int n) {
  std::string text;
  for (int k = 0; k < n; ++k) text += ReadCell(screen, px + 8 * k, py).text;
  return text;
}

}  // namespace skyrond::testing
