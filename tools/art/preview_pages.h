// The preview pictures of the art in the data folder, for people to look at: the stroke font,
// the glyph strip, the toolbar icons, the print palette, and two screen pages drawn by the
// program's own screen routines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/image_block.h"
#include "core/program_state.h"
#include "print_palette.h"
#include "rgb_picture.h"
#include "stroke_drawing.h"

namespace skyrond::art {

// The look of the 16 screen colours with the program's normal palette.
using ScreenColours = std::array<Rgb, 16>;
ScreenColours NormalScreenColours();

// Every code 21..122, large, in its glyph box, with its number and what it shows; below, texts
// at the sheet's size and the diacritic marks over their letters.
RgbPicture FontPreview(const FontRecords& font);

// The 24 glyphs of the strip, enlarged, with the 9 x 13 cell the panel copies.
RgbPicture GlyphStripPreview(const ImageBlock& strip, const FontRecords& font);

// The icons enlarged with their captions, and the toolbar at three times its size.
RgbPicture IconPreview(const ImageBlock& strip, const std::vector<std::string>& captions,
                       const FontRecords& font);

// The 256 colours of the sheet head, and samples of the sheet's texts, bands and dots.
RgbPicture PalettePreview(const std::vector<std::uint8_t>& sheetHead, const FontRecords& font);

// What the program's screen routines make of the art, as 640 x 480 pages: the toolbar, the
// glyphs copied into the side panel and the help layout ("screen_help.png"), and stroke texts at
// screen size ("screen_texts.png").
struct ScreenArt {
  FontRecords font;
  ImageBlock glyphStrip;
  ImageBlock iconStrip;
  std::vector<std::string> captions;
  std::vector<std::string> helpLines;
  SiteList sites;
};
void WriteScreenPreviews(const ScreenArt& art, const std::string& folder);

}  // namespace skyrond::art
