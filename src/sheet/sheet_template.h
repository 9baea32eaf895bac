// The header template of the observation sheet, "hlavsk.dat": the BMP file header, the 40-byte
// information header and the 256-colour palette that every sheet copies (sheet_canvas.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyrond {

// Throws DataError naming the file and the field when the template does not describe the
// sheet's layout: magic "BM" (offset 0), pixel data at offset 1078 (10), 8 bits per pixel (28),
// a palette of 256 colours (46: 256, or 0 for all that 8 bits allow), and a width (18) and
// height (22) from 1 to 65535, of which the sheet sets the low halves to 2000 and 1500 (a
// negative height would turn the picture upside down). `bytes` holds at least the 1077 bytes
// the sheet copies.
void CheckSheetTemplate(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace skyrond
