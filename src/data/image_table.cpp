/*
 * Converts between packed four-plane image tables and one colour index per pixel. Decoding checks
 * the header, then the full size the header implies, before it touches any pixel; encoding checks
 * the image and then fills a zeroed buffer. Both directions walk rows, planes and pixels in the
 * same order and share the size helpers, so a change to the layout has to be made in both loops.
 */
#include "data/image_table.h"

#include <stdexcept>

#include "core/data_error.h"

namespace skyrond {
namespace {

constexpr std::size_t kHeaderLength = 4;
constexpr int kPlanes = 4;

// Rounds up to whole bytes: a width of 168 takes 21 bytes, 169 takes 22.
std::size_t RowPlaneBytes(int width) {
  return (static_cast<std::size_t>(width) + 7) / 8;
}

// Does no bounds check; the caller makes sure that offset + 1 lies inside the bytes.
int ReadUint16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8;
}

void PutUint16(std::vector<std::uint8_t>& bytes, std::size_t offset, int value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

// For 339 x 23 pixels a plane row takes 43 bytes, so the table takes 4 + 23 * 4 * 43 = 3960 bytes.
std::size_t ImageTableSize(int width, int height) {
  return kHeaderLength + static_cast<std::size_t>(height) * kPlanes * RowPlaneBytes(width);
}

ImageBlock DecodeImageTable(const std::vector<std::uint8_t>& bytes, const std::string& source) {
  if (bytes.size() < kHeaderLength) {
    throw DataError(source + ": the image table ends early: its header needs 4 bytes, there are " +
                    std::to_string(bytes.size()));
  }
  ImageBlock image;
  image.width = ReadUint16(bytes, 0);
  image.height = ReadUint16(bytes, 2);
  const std::size_t needed = ImageTableSize(image.width, image.height);
  // This check keeps every index of the loops below inside the bytes.
  if (bytes.size() < needed) {
    throw DataError(source + ": the image table of " + std::to_string(image.width) + " x " +
                    std::to_string(image.height) + " pixels needs " + std::to_string(needed) +
                    " bytes, there are " + std::to_string(bytes.size()));
  }
  const std::size_t planeBytes = RowPlaneBytes(image.width);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = kHeaderLength + static_cast<std::size_t>(y) * kPlanes * planeBytes;
    for (int p = 0; p < kPlanes; ++p) {
      const std::size_t plane = row + p * planeBytes;
      const int weight = 8 >> p;  // planes 3, 2, 1, 0 in this order
      for (int x = 0; x < image.width; ++x) {
        // Pixel 10 is bit 0x20 of byte 1. A pixel set in the first and third plane of its row adds
        // up to 8 + 2 = 10.
        if (bytes[plane + x / 8] & (0x80 >> (x % 8))) {
          image.pixels[static_cast<std::size_t>(y) * image.width + x] += weight;
        }
      }
    }
  }
  return image;
}

std::vector<std::uint8_t> EncodeImageTable(const ImageBlock& image) {
  // Negative sizes are ruled out first, so the product compared with the pixel count is computed
  // from valid sizes.
  if (image.width < 0 || image.width > 0xFFFF || image.height < 0 || image.height > 0xFFFF ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    throw std::invalid_argument("EncodeImageTable: the image's size does not fit a table");
  }
  std::vector<std::uint8_t> bytes(ImageTableSize(image.width, image.height), 0);
  PutUint16(bytes, 0, image.width);
  PutUint16(bytes, 2, image.height);
  const std::size_t planeBytes = RowPlaneBytes(image.width);
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = kHeaderLength + static_cast<std::size_t>(y) * kPlanes * planeBytes;
    for (int p = 0; p < kPlanes; ++p) {
      const std::size_t plane = row + p * planeBytes;
      const int weight = 8 >> p;
      for (int x = 0; x < image.width; ++x) {
        // The weights cover the low four bits, so higher bits of a colour index are dropped
        // without an error.
        if (image.At(x, y) & weight)
          bytes[plane + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return bytes;
}

}  // namespace skyrond
