/*
 * Shows the print palette taken from the head of a sheet file: numbered swatches on top, then
 * texts, panels and a chart piece in the colours they are meant for. PalettePreview decodes the
 * palette once with PaletteOfHead and passes it to the drawing functions, which look colours up by
 * index. The samples are fixed shapes, not computed from real data, so a change in the picture
 * comes from the palette or the font.
 */
#include <string>

#include "preview_pages.h"
#include "sheet_head.h"

namespace skyrond::art {
namespace {

constexpr int kSwatch = 48;
constexpr int kPaletteOffset = 54;  // the palette follows the two BMP headers
constexpr Rgb kWhite{255, 255, 255};

PrintPalette PaletteOfHead(const std::vector<std::uint8_t>& head) {
  PrintPalette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = kPaletteOffset + 4 * i;
    // BMP palette entries are four bytes in the order blue, green, red, reserved, hence the
    // reversed reads. Entry 1 starts at byte 58. An entry cut off by a short head keeps its
    // initial value.
    if (at + 2 < head.size()) palette[i] = {head[at + 2], head[at + 1], head[at]};
  }
  return palette;
}

void DrawSwatches(RgbPicture& picture, const PrintPalette& palette, const FontRecords& font) {
  for (int i = 0; i < 256; ++i) {
    const int x = 20 + (i % 16) * kSwatch, y = 20 + (i / 16) * kSwatch;
    const Rgb c = palette[static_cast<std::size_t>(i)];
    picture.FillBox(x, y, kSwatch - 4, kSwatch - 4, c);
    // A weighted brightness out of 2550 picks the label colour: pure green gives 1530 and a black
    // number, pure red 765 and a white one.
    const bool light = c.red * 3 + c.green * 6 + c.blue > 1100;
    DrawStrokeText(picture, font, std::to_string(i), x + 4, y + 30,
                   {2, 2, light ? Rgb{0, 0, 0} : kWhite});
  }
}

// Texts in the colours the sheet writes them in, on the white page.
void DrawTextSamples(RgbPicture& picture, const PrintPalette& p, const FontRecords& font, int x,
                     int top) {
  const struct {
    int colour;
    const char* text;
  } kTexts[] = {{0, "Shower               IMO     R.A.  Decl."},
                {4, "the picked shower"},
                {1, "Astronomical twilight"},
                {9, "Nautical twilight"},
                {3, "Civil twilight"},
                {2, "a daytime stream"},
                {40, "Antihelion source"},
                {115, "12.3 d"}};
  int y = top;
  for (const auto& t : kTexts) {
    DrawStrokeText(picture, font, t.text, x, y, {2, 2, p[static_cast<std::size_t>(t.colour)]});
    y += 26;
  }
  for (int k = 1; k <= 11; ++k) {
    // Showers 1..11 use palette entries 160..170. Six go in a column, so shower 7 starts the
    // second one, 240 pixels to the right.
    DrawStrokeText(picture, font, "shower " + std::to_string(k), x + 560 + 240 * ((k - 1) / 6),
                   top + 26 * ((k - 1) % 6), {2, 2, p[static_cast<std::size_t>(159 + k)]});
  }
}

// The night graph and the altitude panel in small: bands from noon to noon, Moon strips and
// radiant dots.
void DrawPanels(RgbPicture& picture, const PrintPalette& p, int x0, int top) {
  const int upper[] = {11, 3, 9, 1, 0, 1, 9, 3, 11}, lower[] = {29, 27, 25, 23, 20, 23, 25, 27, 29};
  // The widths add up to 480, the length of the strips and of the dot loop below; change them
  // together.
  const int widths[] = {60, 30, 30, 30, 180, 30, 30, 30, 60};
  int x = x0;
  for (int b = 0; b < 9; ++b) {
    picture.FillBox(x, top, widths[b], 120, p[static_cast<std::size_t>(upper[b])]);
    picture.FillBox(x, top + 160, widths[b], 120, p[static_cast<std::size_t>(lower[b])]);
    x += widths[b];
  }
  picture.FillBox(x0, top, 480, 8, p[8]);
  picture.FillBox(x0 + 100, top, 200, 8, p[14]);
  picture.FillBox(x0, top + 112, 480, 8, p[8]);
  picture.FillBox(x0 + 100, top + 112, 200, 8, p[14]);
  for (int c = 0; c < 480; c += 12) {
    // A parabola in whole numbers, 50 pixels high at the middle (c = 240) and down to 9 at the
    // left edge.
    const int h = 50 - (c - 240) * (c - 240) / 1400;
    if (h > 0) picture.FillBox(x0 + c, top + 100 - h, 4, 4, p[4]);
    for (int k = 0; k <= 10; ++k) {
      // Curve k peaks at c = 60 + 36 k with height 40 + 8 k, so the curves stand apart. Where the
      // value is not positive the dot is left out, as for k = 0 at the right edge.
      const int hk = 40 + 8 * k - (c - 60 - 36 * k) * (c - 60 - 36 * k) / 1600;
      // The last curve takes entry 40, the colour of the "Antihelion source" text; the others take
      // 160..169.
      const int colour = k == 10 ? 40 : 160 + k;
      if (hk > 0)
        picture.FillBox(x0 + c + k, top + 275 - hk, 4, 4, p[static_cast<std::size_t>(colour)]);
    }
  }
}

// A piece of the detail chart: Milky Way, grid, boundary, ecliptic, a figure, stars, radiants.
void DrawChartSample(RgbPicture& picture, const PrintPalette& p, int x0, int top) {
  picture.FillBox(x0, top, 480, 280, p[15]);
  // The band is built row by row and moves one pixel right every three rows, 93 pixels by the
  // bottom.
  for (int y = 0; y < 280; ++y) picture.FillBox(x0 + 140 + y / 3, top + y, 120, 1, p[60]);
  for (int g = 60; g < 480; g += 120) picture.Line(x0 + g, top, x0 + g, top + 279, 1, p[7]);
  picture.Line(x0, top + 140, x0 + 479, top + 140, 1, p[7]);
  picture.Line(x0 + 30, top + 30, x0 + 200, top + 30, 1, p[3]);
  picture.Line(x0 + 200, top + 30, x0 + 200, top + 250, 1, p[3]);
  picture.Line(x0, top + 230, x0 + 479, top + 120, 2, p[43]);
  const int stars[][3] = {{260, 90, 5}, {310, 60, 4}, {350, 110, 3}, {300, 160, 6}, {230, 200, 3}};
  // Joins neighbouring stars in list order. The lines come before the stars so that the star
  // squares cover their ends.
  for (std::size_t i = 0; i + 1 < std::size(stars); ++i) {
    picture.Line(x0 + stars[i][0], top + stars[i][1], x0 + stars[i + 1][0], top + stars[i + 1][1],
                 1, p[62]);
  }
  for (const auto& s : stars)
    picture.FillBox(x0 + s[0] - s[2] / 2, top + s[1] - s[2] / 2, s[2], s[2], p[0]);
  const struct {
    // Here r is half the side of a square centred on x, y; the largest, 60 at (420, 60), just
    // reaches the chart's top and right edges.
    int x, y, colour, r;
  } kRings[] = {{120, 80, 4, 30}, {400, 200, 160, 30}, {80, 220, 161, 30}, {420, 60, 40, 60}};
  for (const auto& r : kRings)
    picture.Outline(x0 + r.x - r.r, top + r.y - r.r, 2 * r.r, 2 * r.r,
                    p[static_cast<std::size_t>(r.colour)]);
  picture.Outline(x0, top, 480, 280, p[1]);
}

}  // namespace

RgbPicture PalettePreview(const std::vector<std::uint8_t>& sheetHead, const FontRecords& font) {
  const PrintPalette palette = PaletteOfHead(sheetHead);
  const int samplesTop = 40 + 16 * kSwatch;
  RgbPicture picture(16 * kSwatch + 540, samplesTop + 540, kWhite);
  DrawSwatches(picture, palette, font);
  DrawTextSamples(picture, palette, font, 20, samplesTop + 20);
  DrawPanels(picture, palette, 20, samplesTop + 240);
  DrawChartSample(picture, palette, 560, samplesTop + 240);
  return picture;
}

}  // namespace skyrond::art
