#include "core/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data_error.h"

namespace skyrond {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors through this handler; the message is kept for the DataError.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
  *reason = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Writes the rows; false with reason set on a libpng error. Kept free of C++ objects with
// destructors, because a libpng error leaves it by longjmp.
bool EncodePicture(std::FILE* file, int width, int height, const png_color* palette,
                   int paletteSize, png_bytep* rows, std::string* reason) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, reason, OnPngError, OnPngWarning);
  if (png == nullptr) {
    *reason = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (reason->empty()) *reason = "out of memory";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, paletteSize);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WriteIndexedPng(const IndexedPicture& picture, const std::string& path) {
  auto fail = [&path](const std::string& reason) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw DataError(path + ": cannot write the picture: " + reason);
  };
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw DataError(path + ": cannot write the picture: " + std::strerror(errno));

  std::vector<png_color> palette;
  for (const auto& rgb : picture.palette) palette.push_back({rgb[0], rgb[1], rgb[2]});
  std::vector<png_byte> pixels(picture.pixels.begin(), picture.pixels.end());
  std::vector<png_bytep> rows(picture.height);
  for (int y = 0; y < picture.height; ++y) rows[y] = pixels.data() + y * picture.width;

  std::string reason;
  bool written = EncodePicture(file.get(), picture.width, picture.height, palette.data(),
                               static_cast<int>(palette.size()), rows.data(), &reason);
  if (written && std::fflush(file.get()) != 0) {
    reason = std::strerror(errno);
    written = false;
  }
  if (std::fclose(file.release()) != 0 && written) {
    reason = std::strerror(errno);
    written = false;
  }
  if (!written) fail(reason);
}

void WritePagePng(const Screen& screen, const std::string& path) {
  IndexedPicture page;
  page.width = Screen::kWidth;
  page.height = Screen::kHeight;
  page.pixels.assign(screen.Page().begin(), screen.Page().end());
  for (int i = 0; i < 16; ++i) {
    const auto rgb = screen.IndexColour(i);
    page.palette.push_back({rgb[0], rgb[1], rgb[2]});
  }
  WriteIndexedPng(page, path);
}

}  // namespace skyrond
