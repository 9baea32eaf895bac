// compare_pictures BEFORE AFTER: compares two folders of the program's pictures (the chart scenes'
// palette PNGs of chart_scenes, the sheets' 8-bit BMPs) picture by picture. For each picture of
// BEFORE it prints the pixels whose colour changed and how many of them are not explained by a
// move of one pixel: a changed pixel is explained when its new colour lies within one pixel
// (the 3 x 3 block around it) in the old picture and its old colour within one pixel in the new
// one. Exit code 0 when every change is such a move, 1 otherwise, 2 for a picture that cannot be
// read.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A picture of one colour index per pixel, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::optional<Picture> ReadPng(const fs::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (file == nullptr) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return std::nullopt;
  }
  png_init_io(png, file.get());
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
  Picture picture;
  picture.width = static_cast<int>(png_get_image_width(png, info));
  picture.height = static_cast<int>(png_get_image_height(png, info));
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  png_bytepp rows = png_get_rows(png, info);
  for (int y = 0; y < picture.height && indexed; ++y) {
    picture.pixels.insert(picture.pixels.end(), rows[y], rows[y] + picture.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (!indexed) return std::nullopt;
  return picture;
}

// The sheet's BMP: 8 bits per pixel from the offset its header gives, rows of a width that needs
// no padding (the sheet's 2000).
std::optional<Picture> ReadBmp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  auto word = [&](std::size_t at) {
    return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                            bytes[at + 3] << 24);
  };
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  Picture picture;
  const int offset = word(10);
  picture.width = word(18);
  picture.height = word(22);
  const auto count = static_cast<std::size_t>(picture.width) * picture.height;
  if (picture.width % 4 != 0 || offset < 54 || bytes.size() < offset + count) return std::nullopt;
  picture.pixels.assign(bytes.begin() + offset, bytes.begin() + offset + count);
  return picture;
}

std::optional<Picture> ReadPicture(const fs::path& path) {
  return path.extension() == ".bmp" ? ReadBmp(path) : ReadPng(path);
}

// True when colour c lies within one pixel of (x, y) in the picture.
bool Near(const Picture& p, int x, int y, int c) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < p.width && ny < p.height && p.At(nx, ny) == c) return true;
    }
  }
  return false;
}

struct Changes {
  long changed = 0;
  long unexplained = 0;
};

Changes Compare(const Picture& before, const Picture& after) {
  Changes changes;
  for (int y = 0; y < before.height; ++y) {
    for (int x = 0; x < before.width; ++x) {
      const int was = before.At(x, y), is = after.At(x, y);
      if (was == is) continue;
      ++changes.changed;
      if (!Near(before, x, y, is) || !Near(after, x, y, was)) ++changes.unexplained;
    }
  }
  return changes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: compare_pictures BEFORE_DIR AFTER_DIR\n";
    return 2;
  }
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
    const fs::path ext = entry.path().extension();
    if (ext == ".png" || ext == ".bmp") names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  long changedPictures = 0, changedPixels = 0, unexplained = 0;
  for (const fs::path& name : names) {
    const std::optional<Picture> before = ReadPicture(fs::path(argv[1]) / name);
    const std::optional<Picture> after = ReadPicture(fs::path(argv[2]) / name);
    if (!before || !after || before->width != after->width || before->height != after->height) {
      std::cerr << "compare_pictures: " << name.string()
                << ": missing, unreadable or of another size\n";
      return 2;
    }
    const Changes c = Compare(*before, *after);
    std::cout << name.string() << ": " << c.changed << " pixels changed, " << c.unexplained
              << " by more than a move of one pixel\n";
    changedPictures += c.changed > 0 ? 1 : 0;
    changedPixels += c.changed;
    unexplained += c.unexplained;
  }
  std::cout << names.size() << " pictures, " << changedPictures << " changed, " << changedPixels
            << " pixels changed, " << unexplained << " by more than a move of one pixel\n";
  return unexplained == 0 ? 0 : 1;
}
