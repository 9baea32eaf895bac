// The decimal number at the start of a text, as every file column and typed field is converted:
// blanks (and tabs) skipped, then an optional sign, digits with an optional decimal point, and an
// optional exponent (E or D, optional sign, digits). A text that is not a number gives 0.
#pragma once

#include <string_view>

namespace skyrond {

struct LeadingNumberParse {
  float value = 0;          // 0 when outOfRange
  bool outOfRange = false;  // the magnitude exceeds the single-precision range
  double precise = 0;       // the same number in double precision (0 when outOfRange)
};

LeadingNumberParse ParseLeadingNumber(std::string_view text);

// ParseLeadingNumber(text).value: a number too large for single precision also gives 0.
float LeadingNumber(std::string_view text);

}  // namespace skyrond
