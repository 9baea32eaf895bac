// Shower names as people read them: a two-digit symbol code nn (first digit 0, 1 or 2) stands for
// the nn-th letter of the Greek alphabet ("01-Centaurids" is the alpha-Centaurids).
#pragma once

#include <string>
#include <string_view>

namespace skyrond {

// "alpha" .. "omega" for 1..24; "" otherwise.
std::string_view GreekLetterName(int n);
// The catalogue name with every symbol code spelled out and the trailing blanks removed.
std::string SpelledShowerName(std::string_view name);

}  // namespace skyrond
