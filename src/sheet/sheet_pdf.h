// The observation sheet as a print-ready PDF: one A4 landscape page (841.89 x 595.28 points) that
// holds the picture at its printed size, 200 dots per inch (254 x 190 mm), so that it prints at
// its size from any PDF viewer. Made with libharu in memory, to be written whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/sheet_canvas.h"

namespace skyrond {

// The A4 page in landscape, in points (1/72 inch).
constexpr double kPdfPageWidth = 841.89;
constexpr double kPdfPageHeight = 595.28;
constexpr int kSheetPrintDpi = 200;
constexpr double kPointsPerSheetPixel = 72.0 / kSheetPrintDpi;

// Half the room beside the picture, in whole pixels (rounded).
constexpr int HalfRoomInPixels(double pagePoints, int picturePixels) {
  return static_cast<int>((pagePoints / kPointsPerSheetPixel - picturePixels) / 2 + 0.5);
}

// Where the picture lies on the page, in pixels at 200 dpi from the page's top left corner: the
// picture centred, its offset rounded to whole pixels, so that a raster of the page at 200 dpi
// (a printer's, or pdftoppm's) takes every pixel of the picture as it is. 169 and 77.
constexpr int kPdfPictureLeft = HalfRoomInPixels(kPdfPageWidth, kSheetWidth);
constexpr int kPdfPictureTop = HalfRoomInPixels(kPdfPageHeight, kSheetHeight);

// The PDF file's bytes: one page with the sheet's PNG (8-bit palette, 2000 x 1500 pixels, as
// SheetPng makes it) drawn as an image without smoothing (/Interpolate false), and `title` and
// "Skyrond" as the document's title and creator (characters outside printable ASCII become
// "?"). Throws DataError("the PDF cannot be made (libharu error <code>)").
std::vector<std::uint8_t> SheetPdf(const std::vector<std::uint8_t>& png, const std::string& title);

}  // namespace skyrond
