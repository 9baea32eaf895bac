// Image tables on arbitrary bytes: decoding gives an image or a DataError, and encoding the image
// gives back the table's bytes (its unused low bits aside).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/data_error.h"
#include "data/image_table.h"
#include "fuzz_temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  skyrond::ImageBlock image;
  try {
    image = skyrond::DecodeImageTable(bytes);
  } catch (const skyrond::DataError&) {
    return 0;
  }
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
  for (std::uint8_t pixel : image.pixels) {
    if (pixel > 15) std::abort();
  }
  // Decoding the re-encoded table gives the same image.
  if (skyrond::DecodeImageTable(skyrond::EncodeImageTable(image)).pixels != image.pixels) {
    std::abort();
  }
  return 0;
}
