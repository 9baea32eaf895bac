#include "data/font_file.h"

#include "core/data_error.h"
#include "core/glyph_string.h"
#include "data/record_file.h"

namespace skyrond {
namespace {

constexpr int kFirstGlyphCode = 21;  // record k holds the glyph of character code k + 20

// The zero bytes that pad a short last record pad the glyph string as blanks do.
std::string GlyphOfRecord(const Record& record) {
  std::string glyph = record.TextAt(0, kFontRecordLength);
  const std::size_t end = glyph.find_last_not_of('\0');
  for (std::size_t i = end == std::string::npos ? 0 : end + 1; i < glyph.size(); ++i) {
    glyph[i] = ' ';
  }
  return glyph;
}

}  // namespace

std::array<std::string, kFontGlyphCount + 1> ReadFontGlyphs(const std::string& path) {
  const RecordFile file(path, kFontRecordLength);
  file.RequireRecords(kFontGlyphCount);
  std::array<std::string, kFontGlyphCount + 1> glyphs{};
  for (int k = 1; k <= kFontGlyphCount; ++k) {
    glyphs[k] = GlyphOfRecord(file.Read(k));
    const std::string problem = GlyphStringProblem(glyphs[k]);
    if (!problem.empty()) {
      throw DataError(path + ": record " + std::to_string(k) + " (the glyph of character code " +
                      std::to_string(k + kFirstGlyphCode - 1) + "): glyph string \"" +
                      glyphs[k].substr(0, glyphs[k].find_last_not_of(' ') + 1) + "\": " + problem);
    }
  }
  return glyphs;
}

}  // namespace skyrond
