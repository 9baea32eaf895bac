// desktop_icon DATASRC OUT.png: the program's desktop icon, drawn from its own toolbar art - icon 1
// ("All sky view") of DATASRC/icons/ - in the screen colours of the normal palette, each art pixel
// 2 x 2 on a 48 x 48 picture with a 1-pixel margin. Colour 0 (the toolbar itself) is transparent.
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "icon_source.h"
#include "preview_pages.h"

namespace skyrond::art {
namespace {

constexpr int kZoom = 2;
constexpr int kMargin = 1;
constexpr int kSize = kIconSize * kZoom + 2 * kMargin;  // 48

std::vector<std::uint8_t> IconRgba(const ImageBlock& picture, const ScreenColours& colours) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4), 0);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int ax = (x - kMargin) / kZoom, ay = (y - kMargin) / kZoom;
      if (x < kMargin || y < kMargin || ax >= kIconSize || ay >= kIconSize) continue;
      const int index = picture.At(ax, ay) & 15;
      if (index == 0) continue;
      const Rgb c = colours[static_cast<std::size_t>(index)];
      const auto at = static_cast<std::size_t>((y * kSize + x) * 4);
      rgba[at] = c.red;
      rgba[at + 1] = c.green;
      rgba[at + 2] = c.blue;
      rgba[at + 3] = 255;
    }
  }
  return rgba;
}

void WriteRgbaPng(const std::vector<std::uint8_t>& rgba, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kSize;
  image.height = kSize;
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), kSize * 4, nullptr)) {
    const std::string reason = image.message;
    png_image_free(&image);
    throw DataError(path + ": cannot write the icon: " + reason);
  }
}

}  // namespace
}  // namespace skyrond::art

int main(int argc, char** argv) {
  using namespace skyrond::art;
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_icon DATASRC OUT.png\n");
    return 2;
  }
  try {
    const std::vector<IconArt> icons = ReadIconSources(std::string(argv[1]) + "/icons");
    WriteRgbaPng(IconRgba(icons.at(0).picture, NormalScreenColours()), argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "desktop_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
