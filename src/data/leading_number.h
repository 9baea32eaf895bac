// The decimal number at the start of a text, as every file column and typed field is converted:
// blanks (and tabs) skipped, then an optional sign, digits with an optional decimal point, and an
// optional exponent (E or D, optional sign, digits). A text that is not a number gives 0.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace skyrond {

struct LeadingNumberParse {
  float value = 0;          // 0 when outOfRange
  bool outOfRange = false;  // the magnitude exceeds the single-precision range
  double precise = 0;       // the same number in double precision (0 when outOfRange)
  std::size_t end = 0;      // where the number ends in the text; 0 when the text holds none
};

LeadingNumberParse ParseLeadingNumber(std::string_view text);

// The number when the text is one number and nothing else (blanks and tabs around it allowed),
// the rule of the reference files: there "12x", "inf" or an empty item is no number, where a
// typed field would read 12 or 0.
std::optional<LeadingNumberParse> ParseNumberText(std::string_view text);

// ParseLeadingNumber(text).value: a number too large for single precision also gives 0.
float LeadingNumber(std::string_view text);

}  // namespace skyrond
