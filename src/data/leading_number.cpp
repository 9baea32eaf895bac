/*
 * Scans a number by hand into a digit string and a decimal exponent, then leaves the conversion to
 * std::from_chars. The scan takes forms from_chars does not, such as a leading plus or a D
 * exponent, and an index passed by reference records how far the text was used. Sizes far out of
 * range are settled from the order of magnitude before any conversion. The stricter and the
 * simpler entry points both build on ParseLeadingNumber.
 */
#include "data/leading_number.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <string>

namespace skyrond {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return text.substr(start, i - start);
}

// The exponent after E or D, saturated far beyond any representable magnitude. An E without
// digits is not part of the number.
long TakeExponent(std::string_view text, std::size_t& i) {
  if (i >= text.size()) return 0;
  const char marker = text[i];
  if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') return 0;
  // Scans ahead with j and moves i once digits are found, so "12E+" ends after "12" and the rest
  // stays unread.
  std::size_t j = i + 1;
  bool negative = false;
  if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
  const std::string_view digits = TakeDigits(text, j);
  if (digits.empty()) return 0;
  i = j;
  long exponent = 0;
  // The cap keeps the product from overflowing however many digits follow.
  for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
  return negative ? -exponent : exponent;
}

// Decimal order of magnitude of digits x 10^exponent (digits read as an integer), or LONG_MIN
// when every digit is 0.
long OrderOfMagnitude(std::string_view digits, long exponent) {
  // Leading zeros do not count: "00125" with exponent -2 gives 3 - 2 = 1, and the number, 1.25, is
  // below 10^1.
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return LONG_MIN;
  return static_cast<long>(digits.size() - first) + exponent;
}

}  // namespace

LeadingNumberParse ParseLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits(TakeDigits(text, i));
  long exponent = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    const std::string_view fraction = TakeDigits(text, i);
    // The point is removed and made up for in the exponent: "12.50" becomes 1250 with exponent -2.
    digits += fraction;
    exponent = -static_cast<long>(fraction.size());
  }
  // A lone sign or point ends here, with end left at 0 to say that there is no number.
  if (digits.empty()) return {};
  exponent += TakeExponent(text, i);
  const std::size_t end = i;

  const long order = OrderOfMagnitude(digits, exponent);
  // A zero with a huge exponent is still 0, not out of range.
  if (order == LONG_MIN || order < -400) return {0, false, 0, end};
  if (order > 400) return {0, true, 0, end};
  const std::string canonical = digits + "e" + std::to_string(exponent);
  double magnitude = 0;
  const auto result =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
  // from_chars reports overflow and underflow with the same code; the order tells them apart.
  if (result.ec == std::errc::result_out_of_range) return {0, order > 0, 0, end};
  // Tested before the cast, since converting a double beyond the float range is undefined.
  if (magnitude > FLT_MAX) return {0, true, 0, end};
  const float value = static_cast<float>(magnitude);
  const double signedMagnitude = negative ? -magnitude : magnitude;
  // A magnitude that rounds to 0 in single precision stays a plain 0 instead of -0, while the
  // double keeps its sign and value.
  return {negative && value != 0 ? -value : value, false, signedMagnitude, end};
}

std::optional<LeadingNumberParse> ParseNumberText(std::string_view text) {
  const LeadingNumberParse number = ParseLeadingNumber(text);
  if (number.end == 0) return std::nullopt;
  const std::size_t rest = text.find_first_not_of(" \t", number.end);
  if (rest != std::string_view::npos) return std::nullopt;
  return number;
}

float LeadingNumber(std::string_view text) {
  return ParseLeadingNumber(text).value;
}

}  // namespace skyrond
