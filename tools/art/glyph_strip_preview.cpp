/*
 * Draws the glyph strip enlarged for checking by eye. GlyphStripPreview lays out a numbered cell
 * per glyph through DrawGlyph, which asks CellPixel for the columns the panel would copy, and then
 * shows the whole strip at three times its size underneath.
 */
#include <string>

#include "glyph_strip_source.h"
#include "preview_pages.h"

namespace skyrond::art {
namespace {

constexpr int kZoom = 10;
constexpr int kColumns = 12;
constexpr int kCellPixels = 9;  // the panel copies 9 x 13 pixels per glyph
constexpr int kCellWidth = kCellPixels * kZoom + 30, kCellHeight = kStripHeight * kZoom + 70;
constexpr int kBaselineRow = 10;
constexpr Rgb kWhite{255, 255, 255}, kInk{0, 0, 0}, kGrid{225, 225, 225}, kCell{150, 190, 235};
constexpr Rgb kBaseline{235, 120, 120}, kLabel{60, 60, 140};

// The pixel of the strip that the panel copies as column i of glyph n's cell, or 0 outside.
int CellPixel(const ImageBlock& strip, int n, int i, int row) {
  // The 9 columns are the glyph's 7 and one spacer on either side: glyph 2 takes columns 7..15.
  // For glyph 1 the first column is -1, outside the strip, hence the range test.
  const int x = kStripGlyphPitch * (n - 1) - 1 + i;
  return x < 0 || x >= strip.width ? 0 : strip.At(x, row);
}

void DrawGlyph(RgbPicture& picture, const ImageBlock& strip, const FontRecords& font, int n,
               int left, int top) {
  for (int row = 0; row < kStripHeight; ++row) {
    for (int i = 0; i < kCellPixels; ++i) {
      const bool on = CellPixel(strip, n, i, row) == kStripColour;
      // Boxes one pixel smaller than the zoom leave white lines between the pixels.
      picture.FillBox(left + i * kZoom, top + row * kZoom, kZoom - 1, kZoom - 1, on ? kInk : kGrid);
    }
  }
  picture.Outline(left - 2, top - 2, kCellPixels * kZoom + 3, kStripHeight * kZoom + 3, kCell);
  // Lies in the white gap under row 10, at top + 109, so it covers no glyph pixel.
  picture.FillBox(left - 6, top + (kBaselineRow + 1) * kZoom - 1, kCellPixels * kZoom + 12, 1,
                  kBaseline);
  const StrokePen label{2, 2, kLabel};
  DrawStrokeText(picture, font, std::to_string(n), left, top + kStripHeight * kZoom + 30, label);
}

}  // namespace

RgbPicture GlyphStripPreview(const ImageBlock& strip, const FontRecords& font) {
  const int rows = (kStripGlyphs + kColumns - 1) / kColumns;
  RgbPicture picture(kColumns * kCellWidth + 20, rows * kCellHeight + 80, kWhite);
  for (int n = 1; n <= kStripGlyphs; ++n) {
    const int k = n - 1;
    DrawGlyph(picture, strip, font, n, 20 + (k % kColumns) * kCellWidth,
              20 + (k / kColumns) * kCellHeight);
  }
  // Two rows of 200 pixels put the strip at y = 430; its 39 rows end inside the 480 pixels of
  // height.
  const int top = rows * kCellHeight + 30;
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      picture.FillBox(20 + 3 * x, top + 3 * y, 3, 3, strip.At(x, y) == kStripColour ? kInk : kGrid);
    }
  }
  return picture;
}

}  // namespace skyrond::art
