// The observation sheet as a PNG picture, for viewing and printing where BMP is awkward: the same
// pixels and palette as the sheet's BMP file.
#pragma once

#include <string>

namespace skyrond {

// Reads the sheet's BMP file (as MakeObservationSheet writes it) and writes it as an 8-bit palette
// PNG at pngPath. Throws DataError naming the file that cannot be read, is not a whole sheet, or
// cannot be written.
void WriteSheetPng(const std::string& bmpPath, const std::string& pngPath);

}  // namespace skyrond
