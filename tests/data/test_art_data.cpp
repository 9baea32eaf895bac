// The program's own art and tables in skd/: the stroke font "pism.dat", the glyph strip
// "mtgra.dat", the toolbar icons "ikn.obr", the sheet head "hlavsk.dat", the help text
// "ttt.txt" and the observing sites "miesta.dat", read with the program's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chart/chart_text.h"
#include "core/program_version.h"
#include "data/constellation_files.h"
#include "data/font_file.h"
#include "data/image_strips.h"
#include "data/image_table.h"
#include "data/site_list_file.h"
#include "data/site_list_writer.h"
#include "data/text_items.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::DataFolder;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The pen-command strings, walked as the sheet interpreter reads them ----

struct Stroke {
  int x1, y1, x2, y2;
};

struct GlyphWalk {
  std::string problem;  // empty when the string is good pen-command language
  std::vector<Stroke> strokes;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // every point the pen reaches
};

bool IsLetterOrBlank(char c) {
  return c == ' ' || std::isalpha(static_cast<unsigned char>(c));
}

bool Direction(char c, int& dx, int& dy) {
  static const std::string kLetters = "udlrefgh";
  static const int kDx[] = {0, 0, -1, 1, 1, 1, -1, -1}, kDy[] = {1, -1, 0, 0, 1, -1, -1, 1};
  const std::size_t i =
      kLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (i == std::string::npos) return false;
  dx = kDx[i];
  dy = kDy[i];
  return true;
}

// Reads the record the way the sheet's glyph interpreter does: a command letter, then its count
// runs up to the first letter or blank among the next three positions; b and n are prefixes.
// Everything the interpreter would not understand is reported as a problem.
GlyphWalk WalkGlyph(const std::string& record) {
  GlyphWalk walk;
  const std::string g = record + " ";
  const auto at = [&](std::size_t p) { return p < g.size() ? g[p] : ' '; };
  int x = 0, y = 0;
  bool blank = false, stay = false, padding = false;
  for (std::size_t p = 0; p < 20;) {
    const char ch = g[p];
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ch == ' ') {
      padding = true;
      ++p;
      continue;
    }
    if (padding) return walk.problem = "a command after a blank", walk;
    if (lower == 'b' || lower == 'n') {
      (lower == 'b' ? blank : stay) = true;
      ++p;
      continue;
    }
    int dx = 0, dy = 0;
    if (!Direction(ch, dx, dy)) return walk.problem = std::string("not a command: ") + ch, walk;
    std::size_t len = 1;
    while (len < 3 && !IsLetterOrBlank(at(p + len))) ++len;
    if (len == 3 && !IsLetterOrBlank(at(p + 3))) return walk.problem = "count too long", walk;
    const std::string count = g.substr(p + 1, len - 1);
    if (!count.empty() && (count == "-" || count.find('-', 1) != std::string::npos ||
                           count.find_first_not_of("-0123456789") != std::string::npos)) {
      return walk.problem = "bad count " + count, walk;
    }
    const int k = count.empty() ? 1 : std::stoi(count);
    const int ex = x + dx * k, ey = y + dy * k;
    if (!blank) walk.strokes.push_back({x, y, ex, ey});
    walk.minX = std::min(walk.minX, ex);
    walk.maxX = std::max(walk.maxX, ex);
    walk.minY = std::min(walk.minY, ey);
    walk.maxY = std::max(walk.maxY, ey);
    if (!stay) x = ex, y = ey;
    blank = stay = false;
    p += len;
  }
  if (blank || stay) walk.problem = "a prefix without a move";
  return walk;
}

class StrokeFont : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { glyphs_ = ReadFontGlyphs(DataFolder() + "pism.dat"); }
  static const std::string& Glyph(int code) { return glyphs_[static_cast<std::size_t>(code - 20)]; }
  static GlyphWalk Walk(int code) { return WalkGlyph(Glyph(code)); }
  static std::array<std::string, 103> glyphs_;
};
std::array<std::string, 103> StrokeFont::glyphs_;

TEST_F(StrokeFont, FileHoldsExactly102RecordsOf20Characters) {
  EXPECT_EQ(ReadFile(DataFolder() + "pism.dat").size(), 102u * 20u);
}

TEST_F(StrokeFont, EveryRecordIsPenCommandLanguageAndOnlyTheBlankIsEmpty) {
  for (int code = 21; code <= 122; ++code) {
    SCOPED_TRACE("code " + std::to_string(code) + " \"" + Glyph(code) + "\"");
    ASSERT_EQ(Glyph(code).size(), 20u);
    const GlyphWalk walk = Walk(code);
    EXPECT_EQ(walk.problem, "");
    EXPECT_EQ(walk.strokes.empty(), code == 32);
  }
}

TEST_F(StrokeFont, GlyphsKeepToTheirBoxes) {
  for (int code = 21; code <= 122; ++code) {
    SCOPED_TRACE("code " + std::to_string(code) + " \"" + Glyph(code) + "\"");
    const GlyphWalk walk = Walk(code);
    const bool mark = code >= 91 && code <= 96;
    // Letters, digits and symbols fit the 6-unit advance with one column to spare.
    EXPECT_GE(walk.minX, 0);
    EXPECT_LE(walk.maxX, mark ? 5 : 4);
    EXPECT_GE(walk.minY, -2);
    EXPECT_LE(walk.maxY, mark ? 8 : 7);
    if (std::isalnum(code)) {
      EXPECT_LE(walk.maxY, code == 'i' || code == 'j' ? 7 : 6);
    }
  }
}

TEST_F(StrokeFont, MarksStandAboveTheirLetters) {
  const struct {
    int code;
    int lowestY;  // a capital is 6 high, a small letter 4
  } kMarks[] = {{91, 7}, {92, 5}, {93, 7}, {94, 5}, {95, 5}, {96, 5}};
  for (const auto& mark : kMarks) {
    SCOPED_TRACE("code " + std::to_string(mark.code));
    for (const Stroke& s : Walk(mark.code).strokes) {
      EXPECT_GE(std::min(s.y1, s.y2), mark.lowestY);
    }
  }
}

TEST_F(StrokeFont, RelocatedSignsHaveTheirShapes) {
  // Minus (59): one horizontal stroke at mid height.
  const GlyphWalk minus = Walk(59);
  ASSERT_EQ(minus.strokes.size(), 1u);
  EXPECT_EQ(minus.strokes[0].y1, minus.strokes[0].y2);
  EXPECT_GE(std::abs(minus.strokes[0].x2 - minus.strokes[0].x1), 3);
  EXPECT_EQ(minus.strokes[0].y1, 3);
  // Plus (58): a horizontal and a vertical stroke crossing at the minus sign's height.
  const GlyphWalk plus = Walk(58);
  ASSERT_EQ(plus.strokes.size(), 2u);
  EXPECT_EQ(plus.strokes[0].y1, 3);
  EXPECT_EQ(plus.strokes[0].y1, plus.strokes[0].y2);
  EXPECT_EQ(plus.strokes[1].x1, plus.strokes[1].x2);
  // Slash (61): rises from the lower left to the upper right.
  const GlyphWalk slash = Walk(61);
  EXPECT_EQ(slash.minX, 0);
  EXPECT_GE(slash.maxY, 5);
  for (const Stroke& s : slash.strokes) EXPECT_GE((s.x2 - s.x1) * (s.y2 - s.y1), 0);
  // Period (45) on the baseline, narrow comma (46) in the 3-unit advance, both commas below
  // the baseline.
  EXPECT_LE(Walk(45).maxY, 1);
  EXPECT_LE(Walk(45).maxX, 2);
  EXPECT_LE(Walk(46).maxX, 2);
  EXPECT_LT(Walk(46).minY, 0);
  EXPECT_LT(Walk(44).minY, 0);
}

TEST_F(StrokeFont, SymbolCodesHoldDifferentGreekLetters) {
  std::set<std::string> seen;
  for (int n = 1; n <= 23; ++n) {
    if (n == 12) continue;  // code 32 is the blank
    EXPECT_TRUE(seen.insert(Glyph(20 + n)).second) << "symbol code " << n;
  }
}

// ---- Every text drawn with the stroke font has its glyph ----

// The code whose glyph the program draws for a character, 0 for a blank.
int DrawnCode(unsigned char c) {
  return c == ' ' ? 0 : FontCode(c);
}

class TextsHaveGlyphs : public StrokeFont {
 protected:
  // Every character is a blank or has a glyph. With plainSigns, the texts may use only letters,
  // digits and the signs the font holds as signs; the other punctuation codes hold Greek letters.
  static void ExpectDrawable(const std::string& text, bool plainSigns) {
    for (unsigned char c : text) {
      const int code = DrawnCode(c);
      if (code == 0) continue;
      ASSERT_TRUE(code >= 21 && code <= 122) << "\"" << text << "\": character " << int(c);
      EXPECT_NE(Glyph(code).find_first_not_of(' '), std::string::npos)
          << "\"" << text << "\": no glyph for \"" << c << "\"";
      if (plainSigns) {
        EXPECT_TRUE(std::isalnum(c) || std::string("-+/.,").find(char(c)) != std::string::npos)
            << "\"" << text << "\": \"" << c << "\" is drawn as a Greek letter";
      }
    }
  }
};

TEST_F(TextsHaveGlyphs, TheProgramsOwnTexts) {
  const char* const kTexts[] = {
      // Toolbar captions on the help screen.
      "All sky view", "Detail chart", "Chart equipment", "IMO LM areas", "Graphic information",
      "IMO working list", "List of showers", "Daytime showers list", "Shower information",
      "ZHR calculator", "Night vision", "Graphic sheet", "Geographic coordinates", "This help",
      // Legends and chart labels.
      "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Sun", "Moon           Stars", "radiants",
      "ANT", "ZOOM", "N", "S", "E", "W", " N  LM  ", "Daytime radio meteor streams",
      // Month names of the night graph and the sheet, digits and signs of the scales.
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
      "0123456789", "+-/.", "h", "d", "21 00 ", "00 00 ", "03 00 ",
      // The sheet.
      "                    end    start", "Civil twilight", "Nautical twilight",
      "Astronomical twilight", "Sun          Moon        ",
      " date    rise    set   rise    set   00 ", "Shower               IMO     R.A.  Decl.",
      "Antihelion source", "Skyrond"};
  for (const char* text : kTexts) ExpectDrawable(text, true);
}

TEST_F(TextsHaveGlyphs, ZoneAbbreviationsAndConstellationLabels) {
  for (const ObserverSite& site : ReadSiteList(DataFolder() + "miesta.dat").sites) {
    ExpectDrawable(site.zoneAbbreviation, true);
  }
  const std::string labels = DataFolder() + "const.txt";
  if (!std::filesystem::exists(labels)) GTEST_SKIP() << "no const.txt yet";
  for (const ConstellationLabel& label : ReadConstellationLabels(labels)) {
    ExpectDrawable(label.Label(), true);
  }
}

// The list viewer shows the first section of a catalogue: line 1 starts with the number n of
// the shower lines that follow. In the first 19 characters of a line a "0", "1" or "2" starts a
// two-digit symbol code g, drawn as the character of code 20 + g.
TEST_F(TextsHaveGlyphs, CatalogueListLinesAndTheirSymbolCodes) {
  int files = 0;
  for (const char* name : {"cat2006.tab", "cat2007.tab", "cat2026.tab", "catday.tab"}) {
    const std::string path = DataFolder() + name;
    if (!std::filesystem::exists(path)) continue;
    ++files;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int count = std::atoi(line.c_str());
    ASSERT_GT(count, 0) << name;
    ExpectDrawable(line, false);
    for (int i = 0; i < count && std::getline(in, line); ++i) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::string shown;
      for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (k < 19 && (c == '0' || c == '1' || c == '2') && k + 1 < line.size()) {
          const int g = 10 * (c - '0') + (line[k + 1] - '0');
          // Code 32 is the blank (mu), and 43 is "+", which is drawn with the plus sign.
          EXPECT_TRUE(g >= 1 && g <= 22 && g != 12) << name << ": no Greek glyph for " << g;
          shown += static_cast<char>(20 + g);
          ++k;
        } else {
          shown += c;
        }
      }
      ExpectDrawable(shown, false);
    }
  }
  if (files == 0) GTEST_SKIP() << "no catalogue files yet";
}

// ---- The glyph strip and the icon strip ----

TEST(GlyphStrip, HoldsTwentyFourGlyphsInColour13ThatNeverTouchTheirNeighbours) {
  const ImageBlock strip = ReadGlyphStrip(DataFolder() + "mtgra.dat");
  ASSERT_EQ(strip.height, 13);
  ASSERT_GE(strip.width, 8 * 24 - 1);
  EXPECT_LE(ImageTableSize(strip.width, strip.height), kGlyphStripCapacity);
  for (std::uint8_t v : strip.pixels) ASSERT_TRUE(v == 0 || v == 13);
  std::set<std::vector<std::uint8_t>> pictures;
  for (int n = 1; n <= 24; ++n) {
    // The panel copies the 9 x 13 cell from strip column 8 (n - 1) - 1: its first column is
    // the neighbour's last, so that column stays empty.
    std::vector<std::uint8_t> cell;
    int lit = 0;
    for (int y = 0; y < 13; ++y) {
      for (int i = 0; i < 9; ++i) {
        const int x = 8 * (n - 1) - 1 + i;
        const std::uint8_t v = x >= 0 && x < strip.width ? strip.At(x, y) : 0;
        if (i == 0 || i == 8) {
          EXPECT_EQ(v, 0) << "glyph " << n << " row " << y;
        }
        cell.push_back(v);
        lit += v == 13;
      }
    }
    EXPECT_GE(lit, 8) << "glyph " << n;
    EXPECT_TRUE(pictures.insert(cell).second) << "glyph " << n << " repeats another";
  }
}

TEST(IconStrip, HoldsFourteenVisibleIconsTwentySixPixelsApart) {
  const ImageBlock strip = ReadIconStrip(DataFolder() + "ikn.obr");
  ASSERT_EQ(strip.width, 26 * 13 + 23);
  ASSERT_EQ(strip.height, 23);
  EXPECT_LE(ImageTableSize(strip.width, strip.height), kIconStripCapacity);
  std::set<std::vector<std::uint8_t>> pictures;
  for (int icon = 0; icon < 14; ++icon) {
    std::vector<std::uint8_t> picture;
    std::set<int> colours;
    for (int y = 0; y < 23; ++y) {
      for (int x = 0; x < 26 && 26 * icon + x < strip.width; ++x) {
        const std::uint8_t v = strip.At(26 * icon + x, y);
        EXPECT_NE(v, 13) << "icon " << icon + 1 << ": colour 13 never shows";
        if (x >= 23) {
          EXPECT_EQ(v, 0) << "icon " << icon + 1 << " reaches into the gap";
        } else {
          picture.push_back(v);
          colours.insert(v);
        }
      }
    }
    EXPECT_GE(colours.size(), 3u) << "icon " << icon + 1;
    EXPECT_GE(std::count_if(picture.begin(), picture.end(), [](int v) { return v != 0; }), 150)
        << "icon " << icon + 1;
    EXPECT_TRUE(pictures.insert(picture).second) << "icon " << icon + 1 << " repeats another";
  }
}

// ---- The sheet head: a BMP written on it opens in any viewer ----

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// A sheet file as the canvas writes it: the first 1077 bytes of the head, width and height
// written again, and 2000 x 1500 pixel bytes from offset 1078.
std::string WriteSheetOnHead(const std::string& path) {
  std::string bytes = ReadFile(DataFolder() + "hlavsk.dat").substr(0, 1077);
  bytes += '\0';
  bytes[18] = static_cast<char>(2000 & 0xFF);
  bytes[19] = static_cast<char>(2000 >> 8);
  bytes[22] = static_cast<char>(1500 & 0xFF);
  bytes[23] = static_cast<char>(1500 >> 8);
  std::string pixels(2000u * 1500u, '\x0F');
  for (int x = 0; x < 2000; ++x) pixels[static_cast<std::size_t>(750 * 2000 + x)] = '\x04';
  bytes += pixels;
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

TEST(SheetHead, EveryHeaderFieldDescribesTheSheet) {
  const std::string head = ReadFile(DataFolder() + "hlavsk.dat");
  ASSERT_EQ(head.size(), 1078u);
  const std::string path = testing::MakeTempFolder() + "sheet.bmp";
  const std::string file = WriteSheetOnHead(path);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(Le(file, 2, 4), file.size());  // file size
  EXPECT_EQ(Le(file, 6, 4), 0u);           // reserved
  EXPECT_EQ(Le(file, 10, 4), 1078u);       // pixel offset
  EXPECT_EQ(Le(file, 14, 4), 40u);         // information header
  EXPECT_EQ(Le(file, 18, 4), 2000u);       // width
  EXPECT_EQ(Le(file, 22, 4), 1500u);       // height, positive: bottom row first
  EXPECT_EQ(Le(file, 26, 2), 1u);          // planes
  EXPECT_EQ(Le(file, 28, 2), 8u);          // bits per pixel
  EXPECT_EQ(Le(file, 30, 4), 0u);          // no compression
  EXPECT_TRUE(Le(file, 34, 4) == 0u || Le(file, 34, 4) == 2000u * 1500u);
  EXPECT_GT(Le(file, 38, 4), 1000u);            // a print resolution above 25 dpi
  EXPECT_EQ(Le(file, 38, 4), Le(file, 42, 4));  // square pixels
  EXPECT_EQ(Le(file, 46, 4), 256u);             // palette entries
  EXPECT_LE(Le(file, 50, 4), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(file[54 + 4 * i + 3], '\0') << "palette entry " << i;
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(SheetHead, ImageMagickReadsASheetWrittenOnIt) {
  if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "no identify";
  const std::string folder = testing::MakeTempFolder();
  WriteSheetOnHead(folder + "sheet.bmp");
  const std::string command = "identify -format '%m %w %h %z %[pixel:p{0,0}] %[pixel:p{5,749}]' '" +
                              folder + "sheet.bmp' > '" + folder + "out.txt' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(folder + "out.txt");
  // Pixel 15 is the white page; the row 750 from the bottom is 749 from the top and red (4).
  const std::string out = ReadFile(folder + "out.txt");
  EXPECT_EQ(out.substr(0, 16), "BMP3 2000 1500 8") << out;
  EXPECT_NE(out.find("srgb(255,255,255)"), std::string::npos) << out;
  std::filesystem::remove_all(folder);
}

struct Colour {
  double r, g, b;
  double Luminance() const {
    const auto linear = [](double c) {
      c /= 255;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  }
};

Colour PaletteColour(const std::string& head, int i) {
  const auto byte = [&](int k) {
    return static_cast<double>(static_cast<unsigned char>(head[54 + 4 * i + k]));
  };
  return {byte(2), byte(1), byte(0)};
}

TEST(SheetHead, PaletteSuitsPrintOnWhitePaper) {
  const std::string head = ReadFile(DataFolder() + "hlavsk.dat");
  ASSERT_EQ(head.size(), 1078u);
  const Colour page = PaletteColour(head, 15), ink = PaletteColour(head, 0);
  EXPECT_EQ(page.r + page.g + page.b, 3 * 255.0);
  EXPECT_EQ(ink.r + ink.g + ink.b, 0.0);
  // Colours of texts on the page, readable at a contrast of at least 3 : 1.
  std::vector<int> texts = {0, 1, 2, 3, 4, 9, 40, 115};
  for (int i = 160; i <= 170; ++i) texts.push_back(i);
  for (int i : texts) {
    const double contrast = 1.05 / (PaletteColour(head, i).Luminance() + 0.05);
    EXPECT_GE(contrast, 3.0) << "colour " << i;
  }
  // Colours that meet on the sheet look different from each other: the texts on the page, the
  // night graph's bands with its Moon bars and radiant dots, the altitude panel's grey bands with
  // the dots of the other radiants, and the layers of the charts.
  std::vector<int> dots = {40};
  for (int i = 160; i <= 170; ++i) dots.push_back(i);
  const std::vector<std::vector<int>> groups = {
      [&] {
        std::vector<int> page = texts;
        page.push_back(15);
        return page;
      }(),
      {11, 3, 9, 1, 0, 8, 14, 4},
      [&] {
        std::vector<int> panel = dots;
        panel.insert(panel.end(), {29, 27, 25, 23, 20});
        return panel;
      }(),
      [&] {
        std::vector<int> chart = dots;
        chart.insert(chart.end(), {15, 60, 62, 43, 7, 3, 0, 1, 4});
        return chart;
      }()};
  for (const std::vector<int>& group : groups) {
    for (std::size_t a = 0; a < group.size(); ++a) {
      for (std::size_t b = a + 1; b < group.size(); ++b) {
        const Colour p = PaletteColour(head, group[a]), q = PaletteColour(head, group[b]);
        EXPECT_GE(std::hypot(p.r - q.r, p.g - q.g, p.b - q.b), 40.0)
            << "colours " << group[a] << " and " << group[b];
      }
    }
  }
  // The twilight bands darken towards the night, in both panels; the lower one is grey.
  const int upper[] = {11, 3, 9, 1, 0}, lower[] = {29, 27, 25, 23, 20};
  for (int k = 0; k + 1 < 5; ++k) {
    EXPECT_GT(PaletteColour(head, upper[k]).Luminance(),
              PaletteColour(head, upper[k + 1]).Luminance());
    EXPECT_GT(PaletteColour(head, lower[k]).Luminance(),
              PaletteColour(head, lower[k + 1]).Luminance());
  }
  for (int i : lower) {
    const Colour c = PaletteColour(head, i);
    EXPECT_TRUE(c.r == c.g && c.g == c.b) << "colour " << i;
  }
}

// ---- The help text and the sites ----

TEST(HelpText, TwelveLinesThatTheHelpScreenShowsWhole) {
  const std::string text = ReadFile(DataFolder() + "ttt.txt");
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 12u);
  TextItemReader reader(DataFolder() + "ttt.txt", 12);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    SCOPED_TRACE("line " + std::to_string(j + 1));
    EXPECT_EQ(reader.ReadTextItem(), lines[j]);       // no comma splits it, no blank is lost
    EXPECT_LE(lines[j].size(), j == 11 ? 36u : 52u);  // room up to the author line and the edge
  }
  EXPECT_TRUE(reader.AtEnd());
  // The title, the program's name and version, covers the start of line 1.
  EXPECT_TRUE(lines[0].starts_with(std::string(ProgramNameAndVersion()) + " "));
}

TEST(Sites, FiveRealSitesInTheFormTheLocalityEditorWrites) {
  const std::string path = DataFolder() + "miesta.dat";
  const SiteList list = ReadSiteList(path);
  EXPECT_EQ(SiteListText(list), ReadFile(path));
  EXPECT_GE(list.currentSite, 0);
  EXPECT_LE(list.currentSite, 4);
  std::set<float> zones;
  bool west = false, south = false;
  for (const ObserverSite& site : list.sites) {
    SCOPED_TRACE(site.name);
    EXPECT_FALSE(site.name.empty());
    EXPECT_LE(site.name.size(), 20u);
    EXPECT_EQ(site.zoneAbbreviation.size(), 5u);
    EXPECT_LE(std::fabs(site.longitude), 180.0f);
    EXPECT_LE(std::fabs(site.latitude), 90.0f);
    for (float packed : {site.longitude, site.latitude}) {
      const double a = std::fabs(packed) + 0.000001;
      const double minutes = std::floor(100 * a) - 100 * std::floor(a);
      EXPECT_LT(minutes, 60) << packed;
      EXPECT_LT(10000 * (a - std::floor(a)) - 100 * minutes, 60) << packed;
    }
    west = west || site.longitude < 0;
    south = south || site.latitude < 0;
    zones.insert(site.timeZone);
  }
  EXPECT_TRUE(west);
  EXPECT_TRUE(south);
  EXPECT_GE(zones.size(), 3u);
}

}  // namespace
}  // namespace skyrond
