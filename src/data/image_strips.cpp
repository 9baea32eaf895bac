#include "data/image_strips.h"

#include "data/image_table.h"
#include "data/memory_image.h"

namespace skyrond {

ImageBlock ReadGlyphStrip(const std::string& path) {
  return DecodeImageTable(ReadMemoryImage(path, kGlyphStripCapacity), path);
}

ImageBlock ReadIconStrip(const std::string& path) {
  return DecodeImageTable(ReadMemoryImage(path, kIconStripCapacity), path);
}

}  // namespace skyrond
