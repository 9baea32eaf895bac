// art_preview SOURCE_TREE OUTPUT_FOLDER: PNG pictures of the art in SOURCE_TREE/skd/, read with
// the program's own readers: font.png (every code of the stroke font, large), glyph_strip.png,
// icons.png (with the captions of SOURCE_TREE/datasrc/icons/), palette.png (the sheet palette),
// screen_help.png and screen_texts.png (640 x 480 pages drawn by the program's screen routines).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "core/data_folder.h"
#include "data/font_file.h"
#include "data/image_strips.h"
#include "data/site_list_file.h"
#include "data/text_items.h"
#include "help_source.h"
#include "icon_source.h"
#include "preview_pages.h"

namespace skyrond::art {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path + ": the file cannot be opened");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadHelpLines(const std::string& path) {
  TextItemReader reader(path, kHelpLines);
  std::vector<std::string> lines;
  for (int j = 0; j < kHelpLines; ++j) lines.push_back(reader.ReadTextItem());
  return lines;
}

void WritePreviews(const std::string& top, const std::string& out) {
  const std::string data = top + "skd/";
  std::filesystem::create_directories(out);
  ScreenArt art;
  art.font = ReadFontGlyphs(data + "pism.dat");
  art.glyphStrip = ReadGlyphStrip(data + "mtgra.dat");
  art.iconStrip = ReadIconStrip(data + "ikn.obr");
  for (const IconArt& icon : ReadIconSources(top + "datasrc/icons")) {
    art.captions.push_back(icon.caption);
  }
  art.helpLines = ReadHelpLines(data + "ttt.txt");
  art.sites = ReadSiteList(data + "miesta.dat");
  FontPreview(art.font).WritePng(out + "font.png");
  GlyphStripPreview(art.glyphStrip, art.font).WritePng(out + "glyph_strip.png");
  IconPreview(art.iconStrip, art.captions, art.font).WritePng(out + "icons.png");
  PalettePreview(ReadBytes(data + "hlavsk.dat"), art.font).WritePng(out + "palette.png");
  WriteScreenPreviews(art, out);
}

}  // namespace
}  // namespace skyrond::art

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_preview SOURCE_TREE OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    skyrond::art::WritePreviews(skyrond::WithTrailingSlash(argv[1]),
                                skyrond::WithTrailingSlash(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "art_preview: %s\n", error.what());
    return 1;
  }
  return 0;
}
