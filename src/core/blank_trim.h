// Texts of fixed-width fields (catalogue columns, site names, zone abbreviations) without the
// blanks that pad them.
#pragma once

#include <string>

namespace skyrond {

// The text with the blanks at both ends removed.
std::string TrimBlanks(const std::string& text);

}  // namespace skyrond
