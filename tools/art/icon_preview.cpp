/*
 * Draws a proof sheet of the toolbar icons: each one enlarged with its caption, and below them the
 * strip at toolbar proportions. Both parts read the same strip image and use the normal screen
 * colours, so a misplaced icon shows in both.
 */
#include "icon_source.h"
#include "preview_pages.h"

namespace skyrond::art {
namespace {

constexpr int kZoom = 8;
constexpr int kColumns = 7;
constexpr int kCellWidth = 290, kCellHeight = kIconSize * kZoom + 70;
constexpr int kToolbarZoom = 3;
constexpr Rgb kWhite{255, 255, 255}, kLabel{0, 0, 0};

void DrawIcon(RgbPicture& picture, const ImageBlock& strip, const ScreenColours& colours, int icon,
              int left, int top, int zoom) {
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // Icon 2 starts at strip column 52; the strip must reach column 26 * icon + 22.
      const int value = strip.At(kIconPitch * icon + x, y);
      picture.FillBox(left + x * zoom, top + y * zoom, zoom, zoom,
                      colours[static_cast<std::size_t>(value & 15)]);
    }
  }
}

}  // namespace

RgbPicture IconPreview(const ImageBlock& strip, const std::vector<std::string>& captions,
                       const FontRecords& font) {
  const ScreenColours colours = NormalScreenColours();
  const int rows = (kIconCount + kColumns - 1) / kColumns;
  // Two rows of 254 pixels below a margin of 20 put the toolbar at y = 528.
  const int toolbarTop = 20 + rows * kCellHeight;
  RgbPicture picture(kColumns * kCellWidth + 20, toolbarTop + kIconSize * kToolbarZoom + 40,
                     kWhite);
  for (int i = 0; i < kIconCount; ++i) {
    const int left = 20 + (i % kColumns) * kCellWidth, top = 20 + (i / kColumns) * kCellHeight;
    DrawIcon(picture, strip, colours, i, left, top, kZoom);
    // The caption list may be shorter than the icon count; icons beyond its end are drawn without
    // text.
    if (static_cast<std::size_t>(i) < captions.size()) {
      DrawStrokeText(picture, font, captions[static_cast<std::size_t>(i)], left,
                     top + kIconSize * kZoom + 36, {2, 2, kLabel});
    }
  }
  // The band in the toolbar colour comes first, as it would paint over the strip.
  picture.FillBox(0, toolbarTop - 10, picture.Width(), kIconSize * kToolbarZoom + 20, colours[0]);
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      picture.FillBox(20 + x * kToolbarZoom, toolbarTop + y * kToolbarZoom, kToolbarZoom,
                      kToolbarZoom, colours[static_cast<std::size_t>(strip.At(x, y) & 15)]);
    }
  }
  return picture;
}

}  // namespace skyrond::art
