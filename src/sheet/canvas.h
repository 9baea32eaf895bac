// A picture of any size with one byte (a palette index) per pixel, and the drawing state that
// every primitive shares: the observation sheet draws on one (sheet_canvas.h), and so do the
// other pictures the program writes. The primitives are the sheet's: pixels, boxes and spans
// here, lines, discs and circles in sheet_shapes.h, the stroke font in sheet_font.h, the flood
// fill in sheet_flood_fill.h. Colours are indices of the sheet's palette (datasrc/
// sheet_palette.txt, the head of "hlavsk.dat").
//
// Coordinates are pixels, x 0..width - 1 from the left, y 0..height - 1 from the bottom; a
// coordinate is rounded to the nearest integer (halves to even) where a pixel is addressed. The
// pixels lie in `bytes` after `pixelOffset` bytes (a file header the picture is kept with), one
// row of `width` bytes after the other, the bottom row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skyrond {

// The page colour of the sheet's palette (white).
constexpr int kSheetBackground = 15;
// Clip mode 1 keeps what lies within this distance of the clip centre (the sheet's all-sky
// charts).
constexpr float kSheetClipRadius = 220;

enum SheetClipMode { kClipNone = 0, kClipCircle = 1, kClipRectangle = 2 };

struct Canvas {
  int width = 0, height = 0;
  std::size_t pixelOffset = 0;
  std::vector<std::uint8_t> bytes;  // pixelOffset bytes, then width x height pixels
  int penColour = kSheetBackground;
  // 1 thin; above 1 a square pen of that many pixels; below -1 a round pen of radius
  // round(-penWidth / 2); 0 and -1 draw nothing.
  int penWidth = 1;
  int clipMode = kClipNone;
  float clipCentreX = 0, clipCentreY = 0;  // clip mode 1
  int clipLeft = 0, clipRight = 0;         // clip mode 2, edges included
  int clipBottom = 0, clipTop = 0;
};

// A canvas of width x height pixels (each at least 1) in the colour `background`, with no
// header; the clip rectangle is the whole canvas.
Canvas MakeCanvas(int width, int height, int background = kSheetBackground);

// Rounds a coordinate to its pixel (halves to even); far-off and undefined values give a pixel
// far outside any canvas.
int SheetRound(float v);

inline bool InsideCanvas(const Canvas& c, int x, int y) {
  return x >= 0 && x < c.width && y >= 0 && y < c.height;
}

// True when the clip mode lets pixel (x, y) be drawn (the canvas edge not included).
inline bool PassesSheetClip(const Canvas& c, int x, int y) {
  if (c.clipMode == kClipCircle) {
    const float dx = static_cast<float>(x) - c.clipCentreX;
    const float dy = static_cast<float>(y) - c.clipCentreY;
    return dx * dx + dy * dy <= kSheetClipRadius * kSheetClipRadius;
  }
  if (c.clipMode == kClipRectangle) {
    return x >= c.clipLeft && x <= c.clipRight && y >= c.clipBottom && y <= c.clipTop;
  }
  return true;
}

// The offset of pixel (x, y) inside the canvas in `bytes`.
inline std::size_t CanvasPixelIndex(const Canvas& c, int x, int y) {
  return c.pixelOffset + static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width) +
         static_cast<std::size_t>(x);
}

// One pixel in penColour, unless the clip mode or the canvas edge rejects it.
void SheetSetPixel(Canvas& c, float x, float y);
// The colour of a pixel inside the canvas.
inline int SheetGetPixel(const Canvas& c, int x, int y) {
  return c.bytes[CanvasPixelIndex(c, x, y)];
}
// A filled axis-parallel box, corners in any order, limited to the canvas and in clip mode 2 to
// the clip rectangle (clip mode 1 does not apply to boxes); one span per row.
void SheetFillBox(Canvas& c, float x1, float y1, float x2, float y2);
// Writes pixels x1..x2 of row y in penColour; the caller has limited them to the canvas.
void SheetSpan(Canvas& c, int x1, int x2, int y);

}  // namespace skyrond
