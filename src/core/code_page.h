// The program's 8-bit texts (names of sites and showers, the help text) are in code page 437, the
// code page of the screen's text font; text for other programs is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace skyrond {

// Bytes 0..127 stay as they are (control characters included); 128..255 become the UTF-8 of
// their code page 437 characters.
std::string CodePageToUtf8(std::string_view text);

}  // namespace skyrond
