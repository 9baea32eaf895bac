/*
 * Draws a proof sheet of the stroke font: a table with one cell per code, then sample texts and
 * accented letters below it. FontPreview sizes the picture, walks the codes through DrawCell and
 * lets DrawSamples fill the space under the table. Labels and samples are written with the same
 * font records that are on show, so a bad glyph also spoils the captions. Records are indexed by
 * code - 20, while table places count from 0 at code 21.
 */
#include <string>

#include "font_source.h"
#include "preview_pages.h"

namespace skyrond::art {
namespace {

constexpr int kScale = 8;  // pixels per font unit in the table
constexpr int kColumns = 12;
constexpr int kCellWidth = 112, kCellHeight = 150;
constexpr int kTop = 20;
constexpr Rgb kWhite{255, 255, 255}, kInk{0, 0, 0}, kBox{150, 190, 235}, kBaseline{235, 120, 120};
constexpr Rgb kDot{205, 205, 205}, kLabel{60, 60, 140};

// What a code shows, in letters the font has.
std::string CodeName(int code) {
  static const char* const kGreek[] = {"alpha", "beta",    "gamma",   "delta", "epsilon", "zeta",
                                       "eta",   "theta",   "iota",    "kappa", "lambda",  "mu",
                                       "nu",    "xi",      "omicron", "pi",    "rho",     "sigma",
                                       "tau",   "upsilon", "phi",     "chi",   "psi"};
  // The switch has to come before the Greek table: code 32 lies inside 21..43 but is the blank.
  // The entry "mu" at index 11 is therefore not reached and just keeps the later names in step, as
  // code 33 gives index 12, "nu".
  switch (code) {
    case 32:
      return "blank";
    case 44:
      return "comma";
    case 45:
      return "period";
    case 46:
      return "n comma";
    case 47:
    case 61:
      return "slash";
    case 58:
      return "plus";
    case 59:
      return "minus";
    case 91:
      return "acute A";
    case 92:
      return "acute a";
    case 93:
      return "caron A";
    case 94:
      return "caron a";
    case 95:
      return "caron l";
    case 96:
      return "caron d";
    default:
      break;
  }
  // Needs a code of at least 21, which the loop in FontPreview grants; a lower one would index
  // before the table.
  if (code <= 43) return kGreek[code - 21];
  return std::string(1, static_cast<char>(code));
}

void DrawCell(RgbPicture& picture, const FontRecords& font, int code, int left, int top) {
  // Font heights grow upwards and picture rows downwards, so heights are subtracted from y0. At
  // scale 8 the start point lies 74 pixels below the cell's top, which leaves room for the 8 units
  // above it.
  const int x0 = left + 12, y0 = top + 10 + 8 * kScale;  // the glyph's start point
  for (int u = 0; u <= 6; ++u) {
    for (int v = kGlyphMinY; v <= kGlyphMaxY; ++v) {
      picture.FillBox(x0 + u * kScale - 1, y0 - v * kScale - 1, 3, 3, kDot);
    }
  }
  picture.Outline(x0, y0 - 6 * kScale, 4 * kScale + 1, 8 * kScale + 1, kBox);
  picture.FillBox(x0 - 6, y0, 6 * kScale + 12, 1, kBaseline);
  DrawGlyphString(picture, font[static_cast<std::size_t>(code - 20)], x0, y0, {kScale, 3, kInk});
  // Drawn after the glyph, so that the strokes do not hide the start point.
  picture.FillBox(x0 - 2, y0 - 2, 5, 5, kBaseline);
  const StrokePen label{2, 2, kLabel};
  DrawStrokeText(picture, font, std::to_string(code), left + 8, top + 120, label);
  DrawStrokeText(picture, font, CodeName(code), left + 8, top + 142, label);
}

// A mark glyph and the letter under it, at the same start point, as the sheet draws them.
void DrawMarked(RgbPicture& picture, const FontRecords& font, int mark, const std::string& letter,
                int x, int y, const StrokePen& pen) {
  DrawGlyphString(picture, font[static_cast<std::size_t>(mark - 20)], x, y, pen);
  DrawGlyphString(picture, letter, x, y, pen);
}

void DrawSamples(RgbPicture& picture, const FontRecords& font, int top) {
  const StrokePen sheet{2, 2, kInk}, large{4, 3, kInk};
  const char* const kTexts[] = {"Civil twilight   Nautical twilight   Astronomical twilight",
                                "Shower               IMO     R.A.  Decl.",
                                "Sun Moon date rise set end start  Antihelion source ANT",
                                "The quick brown fox jumps over the lazy dog",
                                "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG",
                                "0123456789  +12 -35 12/13 1.5  N S E W  h d"};
  int y = top + 30;
  for (const char* text : kTexts) {
    DrawStrokeText(picture, font, text, 20, y, sheet);
    y += 34;
  }
  // Same code - 20 indexing as in DrawCell: 'A' is 65 and reads record 45.
  const auto glyph = [&](char c) { return font[static_cast<std::size_t>(c - 20)]; };
  const struct {
    int mark;
    char letter;
  } kMarked[] = {{91, 'A'}, {92, 'a'}, {91, 'E'}, {92, 'e'}, {92, 'o'}, {92, 'u'},
                 {93, 'C'}, {94, 'c'}, {93, 'S'}, {94, 's'}, {93, 'Z'}, {94, 'z'},
                 {94, 'n'}, {94, 'r'}, {95, 'l'}, {95, 't'}, {96, 'd'}};
  int x = 20;
  for (const auto& m : kMarked) {
    DrawMarked(picture, font, m.mark, glyph(m.letter), x, y + 30, large);
    // Six font units at scale 4 and a gap of 8 make 32 pixels per letter; the 17 pairs end at x =
    // 564, where the dotless i follows.
    x += 6 * 4 + 8;
  }
  DrawMarked(picture, font, 92, "bru4d", x, y + 30, large);  // the dotless i under an acute
}

}  // namespace

RgbPicture FontPreview(const FontRecords& font) {
  // Rounded up: 102 codes in 12 columns give 113 / 12 = 9 rows, the last one partly filled.
  const int rows = (kFontCodes + kColumns - 1) / kColumns;
  const int samplesTop = kTop + rows * kCellHeight;
  RgbPicture picture(kColumns * kCellWidth + 20, samplesTop + 280, kWhite);
  for (int code = kFirstFontCode; code <= kLastFontCode; ++code) {
    const int k = code - kFirstFontCode;
    DrawCell(picture, font, code, 10 + (k % kColumns) * kCellWidth,
             kTop + (k / kColumns) * kCellHeight);
  }
  DrawSamples(picture, font, samplesTop);
  return picture;
}

}  // namespace skyrond::art
