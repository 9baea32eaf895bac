#include "data/font_file.h"

#include "data/record_file.h"

namespace skyrond {

std::array<std::string, kFontGlyphCount + 1> ReadFontGlyphs(const std::string& path) {
  const RecordFile file(path, kFontRecordLength);
  file.RequireRecords(kFontGlyphCount);
  std::array<std::string, kFontGlyphCount + 1> glyphs{};
  for (int k = 1; k <= kFontGlyphCount; ++k) glyphs[k] = file.Read(k).TextAt(0, kFontRecordLength);
  return glyphs;
}

}  // namespace skyrond
