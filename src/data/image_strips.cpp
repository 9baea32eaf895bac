#include "data/image_strips.h"

#include "core/data_error.h"
#include "data/image_table.h"
#include "data/memory_image.h"

namespace skyrond {
namespace {

struct SizeRange {
  int minWidth, maxWidth, minHeight, maxHeight;
};

// The glyph cells are 13 rows high, 8 pixels apart; the main screen copies glyphs up to 21 (the
// latitude symbol), whose cell ends in column 168.
constexpr SizeRange kGlyphStripSize{168, 638, 13, 13};
// Icon 14 starts in column 339; from x = -64 the page ends 384 columns on, and the toolbar band
// (y 213..235) is 23 rows high.
constexpr SizeRange kIconStripSize{339, 384, 1, 23};

std::string Span(int low, int high) {
  return low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
}

ImageBlock ReadStrip(const std::string& path, std::size_t capacity, const SizeRange& size) {
  ImageBlock image = DecodeImageTable(ReadMemoryImage(path, capacity), path);
  if (image.width < size.minWidth || image.width > size.maxWidth || image.height < size.minHeight ||
      image.height > size.maxHeight) {
    throw DataError(path + ": the image is " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + " pixels; it must be " +
                    Span(size.minWidth, size.maxWidth) + " wide and " +
                    Span(size.minHeight, size.maxHeight) + " high");
  }
  return image;
}

}  // namespace

ImageBlock ReadGlyphStrip(const std::string& path) {
  return ReadStrip(path, kGlyphStripCapacity, kGlyphStripSize);
}

ImageBlock ReadIconStrip(const std::string& path) {
  return ReadStrip(path, kIconStripCapacity, kIconStripSize);
}

}  // namespace skyrond
