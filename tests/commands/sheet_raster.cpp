/*
 * Turns a BMP, a PNG and a page of a PDF into one common form, an RGB raster with the top row
 * first, so that pictures from different file formats can be compared byte by byte. The PDF goes
 * through an outside program that writes a PPM into a temporary folder, which is read back and
 * then deleted. The two counting functions work on such rasters in page coordinates. A BMP of the
 * wrong size or a failed PDF run gives a 0 x 0 raster, so check the size before reading a count of
 * 0 as a match.
 */
#include "sheet_raster.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "png_read_back.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

// The pixels follow 54 bytes of headers and 256 palette entries of 4 bytes: 54 + 1024 = 1078. A
// row of 2000 bytes is a multiple of 4, so the rows have no padding.
constexpr int kWidth = 2000, kHeight = 1500, kPixelOffset = 1078, kPaletteOffset = 54;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A binary PPM ("P6 width height 255", then the pixels).
Raster ReadPpm(const std::string& path) {
  const std::string bytes = Bytes(path);
  std::istringstream head(bytes);
  std::string magic;
  int maxValue = 0;
  Raster r;
  head >> magic >> r.width >> r.height >> maxValue;
  // Reading 255 stops right behind it; the + 1 steps over the single blank that ends the header.
  // Skipping blanks in general could eat pixel bytes that look like them.
  const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(r.width) * r.height * 3;
  if (magic != "P6" || maxValue != 255 || bytes.size() < start + size) return {};
  r.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
               bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return r;
}

const std::uint8_t* PixelOf(const Raster& r, int x, int y) {
  return &r.rgb[(static_cast<std::size_t>(y) * r.width + x) * 3];
}

}  // namespace

Raster BmpRaster(const std::string& bmp) {
  Raster r;
  if (bmp.size() != static_cast<std::size_t>(kPixelOffset) + kWidth * kHeight) return r;
  r.width = kWidth;
  r.height = kHeight;
  for (int y = kHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto index = static_cast<std::uint8_t>(bmp[kPixelOffset + y * kWidth + x]);
      const char* entry = &bmp[kPaletteOffset + 4 * index];
      // A palette entry is stored blue, green, red, so it is taken backwards.
      r.rgb.insert(r.rgb.end(),
                   {static_cast<std::uint8_t>(entry[2]), static_cast<std::uint8_t>(entry[1]),
                    static_cast<std::uint8_t>(entry[0])});
    }
  }
  return r;
}

Raster PngRaster(const std::string& path) {
  const ReadBack png = ReadPng(path);
  Raster r{png.width, png.height, {}};
  for (const std::uint8_t index : png.pixels) {
    const auto& c = png.palette.at(index);
    r.rgb.insert(r.rgb.end(), c.begin(), c.end());
  }
  return r;
}

Raster PdfRaster(const std::string& path) {
  const std::string folder = MakeTempFolder();
  const std::string command = "pdftoppm -r 200 -f 1 -l 1 -singlefile '" + path + "' '" + folder +
                              "page' 2> '" + folder + "err.txt'";
  Raster r;
  if (std::system(command.c_str()) == 0) r = ReadPpm(folder + "page.ppm");
  std::filesystem::remove_all(folder);
  return r;
}

int PixelsDiffering(const Raster& page, const Raster& picture, int left, int top) {
  // A picture that doesn't lie wholly on the page counts as different in all its pixels, and no
  // pixel outside the page is read.
  if (left < 0 || top < 0 || left + picture.width > page.width ||
      top + picture.height > page.height) {
    return picture.width * picture.height;
  }
  int differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* a = PixelOf(page, left + x, top + y);
      const std::uint8_t* b = PixelOf(picture, x, y);
      differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
    }
  }
  return differing;
}

int InkOutside(const Raster& page, const Raster& picture, int left, int top) {
  int ink = 0;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool inside =
          x >= left && x < left + picture.width && y >= top && y < top + picture.height;
      const std::uint8_t* p = PixelOf(page, x, y);
      ink += !inside && (p[0] != 255 || p[1] != 255 || p[2] != 255);
    }
  }
  return ink;
}

}  // namespace skyrond::testing
