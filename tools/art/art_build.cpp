// art_build DATASRC SKD: builds the program's own art and tables from their text sources in
// DATASRC (datasrc/) into the data folder SKD (skd/): "pism.dat", "mtgra.dat", "ikn.obr",
// "hlavsk.dat", "ttt.txt" and "miesta.dat". The same sources give the same bytes.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "core/data_folder.h"
#include "data/image_strips.h"
#include "data/image_table.h"
#include "data/memory_image.h"
#include "data/site_list_writer.h"
#include "font_source.h"
#include "glyph_strip_source.h"
#include "help_source.h"
#include "icon_source.h"
#include "print_palette.h"
#include "sheet_head.h"
#include "site_source.h"

namespace skyrond::art {
namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw DataError(path + ": the file cannot be written");
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// The table of an image, after checking that it fits the program's table.
std::vector<std::uint8_t> ImageTable(const ImageBlock& image, std::size_t capacity,
                                     const std::string& path) {
  std::vector<std::uint8_t> table = EncodeImageTable(image);
  if (table.size() > capacity) {
    throw DataError(path + ": the image takes " + std::to_string(table.size()) +
                    " bytes, more than the " + std::to_string(capacity) + " the program holds");
  }
  return table;
}

// Every source is read and checked before the first file is written, so a faulty source leaves
// the data folder as it was.
void BuildAll(const std::string& source, const std::string& data) {
  const std::vector<std::uint8_t> font = EncodeFontFile(ReadFontSource(source + "font/glyphs.txt"));
  const std::vector<std::uint8_t> glyphStrip = ImageTable(
      ReadGlyphStripSource(source + "glyphs/strip.txt"), kGlyphStripCapacity, data + "mtgra.dat");
  const std::vector<std::uint8_t> iconStrip = ImageTable(
      IconStripImage(ReadIconSources(source + "icons")), kIconStripCapacity, data + "ikn.obr");
  const std::vector<std::uint8_t> sheetHead =
      SheetHeadBytes(ReadPrintPalette(source + "sheet_palette.txt"));
  const std::string help = HelpFileText(ReadHelpSource(source + "help/ttt.txt"));
  const SiteList sites = ReadSiteSource(source + "sites/miesta.txt");
  WriteBytes(data + "pism.dat", font);
  WriteMemoryImage(data + "mtgra.dat", glyphStrip);
  WriteMemoryImage(data + "ikn.obr", iconStrip);
  WriteBytes(data + "hlavsk.dat", sheetHead);
  WriteBytes(data + "ttt.txt", help);
  WriteSiteList(data + "miesta.dat", sites);
}

}  // namespace
}  // namespace skyrond::art

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_build DATASRC_FOLDER DATA_FOLDER\n");
    return 2;
  }
  try {
    skyrond::art::BuildAll(skyrond::WithTrailingSlash(argv[1]),
                           skyrond::WithTrailingSlash(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "art_build: %s\n", error.what());
    return 1;
  }
  return 0;
}
