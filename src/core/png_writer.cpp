#include "core/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <new>

#include "core/data_error.h"
#include "core/replace_file.h"

namespace skyrond {
namespace {

// What libpng's callbacks report back: the bytes so far and the first error.
struct PngOutput {
  std::vector<std::uint8_t> bytes;
  std::string error;
};

// libpng reports errors through this handler; the message is kept for the DataError.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  static_cast<PngOutput*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
  try {
    output->bytes.insert(output->bytes.end(), data, data + size);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void FlushNothing(png_structp) {}

// Encodes the rows into output; false with output->error set on a libpng error. Kept free of C++
// objects with destructors, because a libpng error leaves it by longjmp.
bool EncodePicture(const IndexedPicture& p, const png_color* palette, png_bytep* rows,
                   PngPacking packing, PngOutput* output) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, output, OnPngError, OnPngWarning);
  if (png == nullptr) {
    output->error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (output->error.empty()) output->error = "out of memory";
    return false;
  }
  png_set_write_fn(png, output, AppendBytes, FlushNothing);
  if (packing == PngPacking::kFast) {
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
  }
  png_set_IHDR(png, info, p.width, p.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, static_cast<int>(p.palette.size()));
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeIndexedPng(const IndexedPicture& picture, PngPacking packing) {
  std::vector<png_color> palette;
  for (const auto& rgb : picture.palette) palette.push_back({rgb[0], rgb[1], rgb[2]});
  // libpng takes row pointers to writable bytes but only reads them.
  std::vector<png_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) {
    rows[y] = const_cast<png_bytep>(picture.topRow + y * picture.rowStep);
  }
  PngOutput output;
  if (!EncodePicture(picture, palette.data(), rows.data(), packing, &output)) {
    throw DataError("the picture cannot be encoded as PNG (" + output.error + ")");
  }
  return std::move(output.bytes);
}

void WritePagePng(const Screen& screen, const std::string& path) {
  IndexedPicture page;
  page.width = Screen::kWidth;
  page.height = Screen::kHeight;
  page.topRow = screen.Page().data();
  page.rowStep = Screen::kWidth;
  for (int i = 0; i < 16; ++i) {
    const auto rgb = screen.IndexColour(i);
    page.palette.push_back({rgb[0], rgb[1], rgb[2]});
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodeIndexedPng(page, PngPacking::kFast);
  } catch (const DataError& e) {
    throw FileWriteError(path, e.what());
  }
  ReplaceFile(path, bytes.data(), bytes.size());
}

}  // namespace skyrond
