/*
 * Draws two preview pages with the program's screen routines and writes each as a PNG.
 * WriteScreenPreviews gives each page its own state from PreviewState, so nothing drawn on one
 * reaches the other. The help page is built in a fixed order: the icon strip goes on first,
 * because DrawHelpLayout later cuts the single icons out of the page itself. Coordinates are
 * centred with y up, from (-320, -240) to (319, 239), while TextAt takes a text row and column.
 */
#include <cmath>
#include <memory>

#include "chart/chart_text.h"
#include "core/png_writer.h"
#include "preview_pages.h"
#include "ui/palette.h"
#include "ui/panel_text.h"

namespace skyrond::art {
namespace {

// Builds a state with the palette applied, copies of the art and a cleared page. It places neither
// strip on the page; the drawing steps do that.
std::unique_ptr<ProgramState> PreviewState(const ScreenArt& art) {
  auto s = std::make_unique<ProgramState>();
  FillPaletteTable(*s);
  ApplyPalette(*s);
  s->fontGlyphs = art.font;
  s->glyphStrip = art.glyphStrip;
  s->iconStrip = art.iconStrip;
  s->screen.ClearPage();
  return s;
}

// East longitude of a stored west (negative) one, packed again as D.MMSS.
float EastLongitude(float packed) {
  // East values pass unchanged. For -10.3015, d = 10, m = 30 and sec is about 15, so east is about
  // 349.4958 degrees; that splits into 349, 29 and 45 and is packed as 349.2945.
  if (packed >= 0) return packed;
  const float a = std::fabs(packed) + 0.000001f;
  const float d = std::floor(a), m = std::floor(100 * a) - 100 * d;
  const float sec = 10000 * (a - d) - 100 * m;
  const float east = 360 - (d + m / 60 + sec / 3600);
  const float ed = std::floor(east), em = std::floor((east - ed) * 60);
  const float es = std::nearbyint(((east - ed) * 60 - em) * 60);
  return ed + em / 100 + es / 10000;
}

// The locality block of the side panel and the read-out labels, as the panel frame draws them.
void DrawPanelGlyphs(ProgramState& s, const ObserverSite& site) {
  s.screen.SetTextColour(7);
  PlaceText(s, "Locality:", 2, -314, -166);
  s.screen.SetTextColour(1);
  PlaceText(s, site.name, 2, -314, -182);
  const SexagesimalText lon = FormatSexagesimal(EastLongitude(site.longitude) + 0.00001f, 3);
  PlaceText(s, "= " + lon.dm + " " + lon.sec, 4, -314, -202);
  const SexagesimalText lat = FormatSexagesimal(std::fabs(site.latitude) + 0.00001f, 4);
  // The sign is written here because the formatter gets the absolute value; a latitude of 0 shows
  // "+".
  PlaceText(s, std::string("= ") + (site.latitude < 0 ? "-" : "+") + lat.dm + " " + lat.sec, 4,
            -314, -220);
  // XOR leaves a block's own colours only where the page holds index 0, so the strip goes down
  // before anything else is drawn in that place.
  s.screen.PutBlock(-318, 188, s.glyphStrip, PutMode::kXor);
  CopyGlyph(s, 11, -311, -213, 1);
  CopyGlyph(s, 21, -311, -231, 1);
  DrawAngleMarks(s, -254, -201, true);
  DrawAngleMarks(s, -254, -219, true);
  s.screen.SetTextColour(2);
  s.screen.TextAt(4, 32, "A      h      ");
  CopyGlyph(s, 5, 32, 178, 2);
  CopyGlyph(s, 1, 120, 178, 2);
  CopyGlyph(s, 4, 200, 178, 2);
}

// Shower rows as the side-panel list shows them: the symbol pair becomes a blank with the glyph
// copied into its cell.
void DrawShowerRows(ProgramState& s) {
  const char* const kNames[] = {"01-Centaurids   ACE", "03-Normids      GNO", "04-Leonids      DLE",
                                "05-Geminids     EGE", "07-Aquarids     ETA", "10-Cygnids      KCG",
                                "16-Puppids      PPU", "22-Orionids     XOR"};
  int row = 18;
  for (const char* name : kNames) {
    const std::string text = name;
    // The first two characters must be the glyph number: "04-Leonids" gives g = 4 and the text "
    // -Leonids", whose leading blank is the cell for the glyph.
    const int g = std::stoi(text.substr(0, 2));
    s.screen.SetTextColour(row == 18 ? 4 : 1);
    s.screen.TextAt(row, 2, " " + text.substr(2));
    // x = -312 is text column 2, as columns are 8 pixels wide from -320. Rows are 16 pixels high,
    // so row 18 gives y = -46.
    CopyGlyph(s, g, -312, 242 - 16 * row, row == 18 ? 4 : 1);
    ++row;
  }
  // All 24 glyphs go along text row 3, 16 pixels apart, from x = -80 to x = 288.
  for (int n = 1; n <= 24; ++n) CopyGlyph(s, n, -320 + 8 * (28 + 2 * n), 242 - 16 * 3, 7);
}

// The icons with their captions, laid out as the help screen lays them out.
void DrawHelpLayout(ProgramState& s, const ScreenArt& art) {
  s.screen.DrawLine(-119, -229, 309, 173, 10, LineShape::kFilledBox);
  // The inner box in colour 0 leaves a 3-pixel frame of colour 10 at the left, right and top, and
  // the whole part below y = -40, where the icons go.
  s.screen.DrawLine(-116, -40, 306, 170, 0, LineShape::kFilledBox);
  for (int i = 1; i <= 14; ++i) {
    const int xi = -64 + 26 * (i - 1);
    // Icons 8 to 14 form a second column 140 pixels to the right. The shift of 182 is 7 icons
    // times 26, so icon 8 (xi = 118) lands at y = -46, level with icon 1 (xi = -64).
    const int dx = i <= 7 ? 0 : 140, dy = i <= 7 ? 0 : 182;
    // Reads the icon back from the toolbar on the page, so the strip must already stand at (-64,
    // 235). The boxes above end at y = 173 and leave it whole.
    const ImageBlock icon = s.screen.SaveBlock(xi, 213, xi + 22, 235);
    s.screen.PutBlock(-114 + dx, -110 - xi + dy, icon, PutMode::kPset);
    s.screen.DrawTurtle("c1");
    if (static_cast<std::size_t>(i) <= art.captions.size()) {
      DrawChartText(s, -87 + dx, -124 - xi + dy, art.captions[static_cast<std::size_t>(i - 1)]);
    }
  }
  for (std::size_t j = 0; j < art.helpLines.size(); ++j) {
    s.screen.SetTextColour(j == 10 ? 2 : 7);
    s.screen.TextAt(6 + static_cast<int>(j), 27, art.helpLines[j]);
  }
  s.screen.SetTextColour(4);
  // Starts in the same cell as the first help line, so it has to be written after the loop to stay
  // visible.
  s.screen.TextAt(6, 27, "Skyrond 2007");
}

// A text whose two-digit codes starting with 0, 1 or 2 stand for the symbol characters 20 + code,
// as the list viewer shows shower names.
std::string DecodedNames(const std::string& text) {
  std::string shown;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    // "04" becomes character 24 and "11" becomes 31. The character after a leading 0, 1 or 2 must
    // be a digit, as its value is added unchecked; a lone one at the end of the text is kept.
    if ((c == '0' || c == '1' || c == '2') && k + 1 < text.size()) {
      shown += static_cast<char>(20 + 10 * (c - '0') + (text[k + 1] - '0'));
      ++k;
    } else {
      shown += c;
    }
  }
  return shown;
}

void DrawTextLines(ProgramState& s) {
  const struct {
    const char* pen;
    const char* text;
  } kLines[] = {
      {"c7", "Mercury  Venus  Mars  Jupiter  Saturn  Sun"},
      {"c7", "Moon           Stars     radiants"},
      {"c2", "ANT"},
      {"c4", "ZOOM"},
      {"c7", "N   S   E   W"},
      {"c7", "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"},
      {"c2", "Daytime radio meteor streams"},
      {"c7", "0123456789  +12 -35 1/2 6.12"},
      {"c1", "Civil twilight  Nautical twilight  Astronomical twilight"},
      {"c4", "Shower               IMO     R.A.  Decl."},
      {"c8", "Quadrantids         QUA  Jan 01-Jan 05  Jan 04 283.16"},
      {"c1", "The quick brown fox jumps over the lazy dog"},
      {"c1", "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG"},
  };
  // The 13 lines step down by 16 from 200, which leaves y = -8 for the symbols and -24 for the
  // decoded names. A line added to the table moves both down.
  int y = 200;
  for (const auto& line : kLines) {
    s.screen.DrawTurtle(line.pen);
    DrawChartText(s, -300, static_cast<float>(y), line.text);
    y -= 16;
  }
  // The symbol characters 21..43 as the list viewer draws decoded shower names.
  s.screen.DrawTurtle("c1");
  std::string symbols;
  for (int code = 21; code <= 43; ++code) symbols += static_cast<char>(code);
  DrawChartText(s, -300, static_cast<float>(y), symbols);
  DrawChartText(s, -300, static_cast<float>(y - 16),
                DecodedNames("01-Centaurids  04-Leonids  05-Geminids  11 21"));
}

}  // namespace

void WriteScreenPreviews(const ScreenArt& art, const std::string& folder) {
  const auto help = PreviewState(art);
  help->screen.PutBlock(-64, 235, help->iconStrip, PutMode::kXor);
  // currentSite is used as an array index and must be valid; ReadSiteSource lets through 0..4
  // only.
  DrawPanelGlyphs(*help, art.sites.sites[static_cast<std::size_t>(art.sites.currentSite)]);
  DrawShowerRows(*help);
  DrawHelpLayout(*help, art);
  // The name is appended directly, so folder must end with a path separator.
  WritePagePng(help->screen, folder + "screen_help.png");

  const auto texts = PreviewState(art);
  // Covers the full 640 x 480 page with colour 15, so it must come before the texts.
  texts->screen.DrawLine(-320, -240, 319, 239, 15, LineShape::kFilledBox);
  DrawTextLines(*texts);
  WritePagePng(texts->screen, folder + "screen_texts.png");
}

}  // namespace skyrond::art
