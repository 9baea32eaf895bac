/*
 * Float coordinates become pixels through SheetRound, and the pixel and box writers then test or
 * trim those integers against the canvas and the clip before memory is touched. SheetSpan has no
 * bounds test of its own, so whoever calls it must have trimmed the row and both ends.
 */
#include "sheet/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skyrond {
namespace {

// Pixels this far outside the canvas are all the same to every primitive.
constexpr float kFarOff = 1.0e7f;

}  // namespace

Canvas MakeCanvas(int width, int height, int background) {
  Canvas c;
  c.width = width;
  c.height = height;
  c.bytes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 static_cast<std::uint8_t>(background));
  c.clipRight = width - 1;
  c.clipTop = height - 1;
  return c;
}

int SheetRound(float v) {
  // Tested before the clamp because std::clamp lets NaN through, and converting NaN to int is
  // undefined. Infinities of both signs land on the negative side too.
  if (!std::isfinite(v)) return static_cast<int>(-kFarOff);
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFarOff, kFarOff)));
}

void SheetSetPixel(Canvas& c, float x, float y) {
  const int px = SheetRound(x), py = SheetRound(y);
  if (!InsideCanvas(c, px, py) || !PassesSheetClip(c, px, py)) return;
  c.bytes[CanvasPixelIndex(c, px, py)] = static_cast<std::uint8_t>(c.penColour);
}

void SheetFillBox(Canvas& c, float x1f, float y1f, float x2f, float y2f) {
  int x1 = SheetRound(x1f), y1 = SheetRound(y1f), x2 = SheetRound(x2f), y2 = SheetRound(y2f);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 < 0 || y2 < 0 || x1 > c.width - 1 || y1 > c.height - 1) return;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, c.width - 1);
  y2 = std::min(y2, c.height - 1);
  if (c.clipMode == kClipRectangle) {
    x1 = std::max(x1, c.clipLeft);
    x2 = std::min(x2, c.clipRight);
    y1 = std::max(y1, c.clipBottom);
    y2 = std::min(y2, c.clipTop);
  }
  // Trimming to the clip rectangle can leave x1 above x2 or y1 above y2; SheetSpan skips the first
  // case and this loop the second.
  for (int y = y1; y <= y2; ++y) SheetSpan(c, x1, x2, y);
}

void SheetSpan(Canvas& c, int x1, int x2, int y) {
  if (x2 < x1) return;
  std::memset(c.bytes.data() + CanvasPixelIndex(c, x1, y), c.penColour,
              static_cast<std::size_t>(x2 - x1 + 1));
}

}  // namespace skyrond
