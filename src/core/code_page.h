// The program's 8-bit texts (names of sites and showers, the help text) are in code page 437, the
// code page of the screen's text font; text for other programs is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skyrond {

// Bytes 0..127 stay as they are (control characters included, for JSON, which escapes them);
// 128..255 become the UTF-8 of their code page 437 characters.
std::string CodePageToUtf8(std::string_view text);

// Every byte as the screen's font shows it, for text printed for people: 128..255 as above, the
// control bytes 1..31 and 127 as the code page's symbols (1 is U+263A, 127 U+2302) and 0 as a
// blank, so that a name from a data file never puts a control character into the output.
std::string CodePageToShownUtf8(std::string_view text);

// The number of characters of a UTF-8 text (its bytes that do not continue a character).
std::size_t Utf8Length(std::string_view text);

}  // namespace skyrond
