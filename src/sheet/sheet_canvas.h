// The observation sheet's canvas: a 2000 x 1500 picture with one byte (a palette index) per pixel,
// held in memory as the whole BMP file it becomes, and the drawing state shared by every
// primitive.
//
// Sheet coordinates are pixels, x 0..1999 from the left, y 0..1499 from the bottom; a coordinate
// is rounded to the nearest integer (halves to even) where a pixel is addressed. The byte of pixel
// (x, y) lies at 1078 + y x 2000 + x of the file (8 bits per pixel, bottom row first, rows of 2000
// bytes need no padding).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/image_block.h"

namespace skyrond {

constexpr int kSheetWidth = 2000;
constexpr int kSheetHeight = 1500;
// BMP file header (14 bytes), information header (40) and a 256-entry palette (1024).
constexpr int kSheetPixelOffset = 1078;
constexpr int kSheetFileSize = kSheetPixelOffset + kSheetWidth * kSheetHeight;
// The page background.
constexpr int kSheetBackground = 15;
// Clip mode 1 keeps what lies within this distance of the clip centre (the all-sky charts).
constexpr float kSheetClipRadius = 220;

enum SheetClipMode { kClipNone = 0, kClipCircle = 1, kClipRectangle = 2 };

struct SheetCanvas {
  std::vector<std::uint8_t> file;  // kSheetFileSize bytes once the header is written
  int penColour = kSheetBackground;
  // 1 thin; above 1 a square pen of that many pixels; below -1 a round pen of radius
  // round(-penWidth / 2); 0 and -1 draw nothing.
  int penWidth = 1;
  int clipMode = kClipNone;
  float clipCentreX = 0, clipCentreY = 0;  // clip mode 1 (the chart's sheet centre)
  int clipLeft = 0, clipRight = kSheetWidth - 1;
  int clipBottom = 0, clipTop = kSheetHeight - 1;
  // The progress indicator on the screen, logical coordinates of its first box.
  int progressCount = 0;
  float progressX = 60, progressY = 100;
  ImageBlock progressUnder;  // the screen block the indicator covers
};

// Rounds a sheet coordinate to its pixel (halves to even); far-off and undefined values give a
// pixel far outside the canvas.
int SheetRound(float v);

inline bool InsideSheet(int x, int y) {
  return x >= 0 && x < kSheetWidth && y >= 0 && y < kSheetHeight;
}

// True when the clip mode lets pixel (x, y) be drawn (the canvas edge not included).
inline bool PassesSheetClip(const SheetCanvas& c, int x, int y) {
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

// The file offset of pixel (x, y) inside the canvas.
inline std::size_t SheetPixelIndex(int x, int y) {
  return static_cast<std::size_t>(kSheetPixelOffset) + static_cast<std::size_t>(y) * kSheetWidth +
         static_cast<std::size_t>(x);
}

// The header: the first 1077 bytes of the template ("hlavsk.dat") at offset 0, width 2000 at
// offset 18 and height 1500 at 22 (low byte, high byte), byte 1077 left 0; then every pixel in
// penColour.
void WriteSheetHeader(SheetCanvas& c, const std::vector<std::uint8_t>& templateBytes);

// One pixel in penColour, unless the clip mode or the canvas edge rejects it.
void SheetSetPixel(SheetCanvas& c, float x, float y);
// The colour of a pixel inside the canvas.
inline int SheetGetPixel(const SheetCanvas& c, int x, int y) {
  return c.file[SheetPixelIndex(x, y)];
}
// A filled axis-parallel box, corners in any order, limited to the canvas and in clip mode 2 to
// the clip rectangle (clip mode 1 does not apply to boxes); one span per row.
void SheetFillBox(SheetCanvas& c, float x1, float y1, float x2, float y2);
// Writes pixels x1..x2 of row y in penColour; the caller has limited them to the canvas.
void SheetSpan(SheetCanvas& c, int x1, int x2, int y);

}  // namespace skyrond
