// The observation sheet's canvas (canvas.h): a 2000 x 1500 picture held in memory as the whole
// BMP file it becomes, with the state of the progress indicator the screen shows while it is
// drawn.
//
// The byte of pixel (x, y) lies at 1078 + y x 2000 + x of the file (8 bits per pixel, bottom row
// first, rows of 2000 bytes need no padding).
#pragma once

#include <cstdint>
#include <vector>

#include "core/image_block.h"
#include "sheet/canvas.h"

namespace skyrond {

constexpr int kSheetWidth = 2000;
constexpr int kSheetHeight = 1500;
// BMP file header (14 bytes), information header (40) and a 256-entry palette (1024).
constexpr int kSheetPixelOffset = 1078;
constexpr int kSheetFileSize = kSheetPixelOffset + kSheetWidth * kSheetHeight;

struct SheetCanvas : Canvas {
  SheetCanvas() {
    width = kSheetWidth;
    height = kSheetHeight;
    pixelOffset = kSheetPixelOffset;
    clipRight = kSheetWidth - 1;
    clipTop = kSheetHeight - 1;
  }
  // The progress indicator on the screen, logical coordinates of its first box.
  int progressCount = 0;
  float progressX = 60, progressY = 100;
  ImageBlock progressUnder;  // the screen block the indicator covers
};

// The header: the first 1077 bytes of the template ("hlavsk.dat") at offset 0, width 2000 at
// offset 18 and height 1500 at 22 (low byte, high byte), byte 1077 left 0; then every pixel in
// penColour.
void WriteSheetHeader(SheetCanvas& c, const std::vector<std::uint8_t>& templateBytes);

}  // namespace skyrond
