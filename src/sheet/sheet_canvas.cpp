#include "sheet/sheet_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skyrond {
namespace {

// Pixels this far outside the canvas are all the same to every primitive.
constexpr float kFarOff = 1.0e7f;

void PutLittleEndian16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

int SheetRound(float v) {
  if (!std::isfinite(v)) return static_cast<int>(-kFarOff);
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFarOff, kFarOff)));
}

void WriteSheetHeader(SheetCanvas& c, const std::vector<std::uint8_t>& templateBytes) {
  c.file.assign(kSheetFileSize, static_cast<std::uint8_t>(c.penColour));
  constexpr std::size_t kCopied = kSheetPixelOffset - 1;
  std::memcpy(c.file.data(), templateBytes.data(), std::min(kCopied, templateBytes.size()));
  c.file[kCopied] = 0;
  PutLittleEndian16(c.file, 18, kSheetWidth);
  PutLittleEndian16(c.file, 22, kSheetHeight);
}

void SheetSetPixel(SheetCanvas& c, float x, float y) {
  const int px = SheetRound(x), py = SheetRound(y);
  if (!InsideSheet(px, py) || !PassesSheetClip(c, px, py)) return;
  c.file[SheetPixelIndex(px, py)] = static_cast<std::uint8_t>(c.penColour);
}

void SheetFillBox(SheetCanvas& c, float x1f, float y1f, float x2f, float y2f) {
  int x1 = SheetRound(x1f), y1 = SheetRound(y1f), x2 = SheetRound(x2f), y2 = SheetRound(y2f);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 < 0 || y2 < 0 || x1 > kSheetWidth - 1 || y1 > kSheetHeight - 1) return;
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kSheetWidth - 1);
  y2 = std::min(y2, kSheetHeight - 1);
  if (c.clipMode == kClipRectangle) {
    x1 = std::max(x1, c.clipLeft);
    x2 = std::min(x2, c.clipRight);
    y1 = std::max(y1, c.clipBottom);
    y2 = std::min(y2, c.clipTop);
  }
  for (int y = y1; y <= y2; ++y) SheetSpan(c, x1, x2, y);
}

void SheetSpan(SheetCanvas& c, int x1, int x2, int y) {
  if (x2 < x1) return;
  std::memset(c.file.data() + SheetPixelIndex(x1, y), c.penColour,
              static_cast<std::size_t>(x2 - x1 + 1));
}

}  // namespace skyrond
