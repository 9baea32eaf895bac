/*
 * Turns numbers into text by way of one decimal form: a value is narrowed to float and split into
 * sign, seven digits and a power of ten, and both the plain and the patterned layout work on those
 * digits. Infinite and undefined values are answered before the split. Clock texts round to the
 * minute first and then cut two characters from the plain form.
 */
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace skyrond {
namespace {

constexpr int kDigits = 7;  // significant digits of a single-precision number

// |v| = 0.d1d2...d7 x 10^(exponent + 1), that is d1.d2...d7 x 10^exponent; d1 is not 0 unless
// the value is 0.
struct Decimal7 {
  bool negative = false;
  std::string digits = std::string(kDigits, '0');
  int exponent = 0;
};

Decimal7 ToDecimal7(float f) {
  Decimal7 d;
  d.negative = std::signbit(f) && f != 0.0f;
  if (f == 0.0f) return d;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(f)));
  // buffer: "d.dddddde+XX"
  d.digits = std::string(1, buffer[0]) + std::string(buffer + 2, kDigits - 1);
  // Index 9 holds the exponent's sign, which atoi reads with the digits: "-04" gives -4.
  d.exponent = std::atoi(buffer + 2 + kDigits);
  return d;
}

std::string WithoutTrailingZeros(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string FixedText(const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "." + std::string(-exponent - 1, '0') + digits;
  if (n <= exponent + 1) return digits + std::string(exponent + 1 - n, '0');
  return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

std::string ExponentText(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + buffer;
}

std::string UnsignedText(const Decimal7& d) {
  const std::string digits = WithoutTrailingZeros(d.digits);
  const int n = static_cast<int>(digits.size());
  // Counts the digits the fixed form would show. .00025 has the digits 25 and exponent -4, so 2 +
  // 4 - 1 = 5 and it stays fixed; .0001234567 would need 7 + 4 - 1 = 10 and takes the exponent
  // form.
  const int fixedDigits = d.exponent >= 0 ? std::max(n, d.exponent + 1) : n - d.exponent - 1;
  if (fixedDigits <= kDigits) return FixedText(digits, d.exponent);
  return ExponentText(digits, d.exponent);
}

// Adds 1 to a decimal digit string ("" counts as 0).
std::string Increment(std::string digits) {
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i < 0) return "1" + digits;
  ++digits[i];
  return digits;
}

// round(|v| x 10^decimals), halves away from zero, as a digit string without leading zeros.
std::string ScaledDigits(const Decimal7& d, int decimals) {
  if (d.digits[0] == '0') return "0";
  // Places to move the point so that the seven digits, read as a whole number, count units of the
  // last decimal. 19.346 with two decimals: 1 - 6 + 2 = -3, so 1934600 loses three digits, and the
  // first of them, 6, rounds 1934 up to 1935.
  const int shift = d.exponent - (kDigits - 1) + decimals;
  if (shift >= 0) return d.digits + std::string(shift, '0');
  const int dropped = -shift;
  // With all seven dropped the first digit still decides: .5 without decimals leaves an empty
  // head, which becomes 1. Beyond that the value is under a tenth of a unit and rounds to 0.
  if (dropped > kDigits) return "0";
  const int kept = kDigits - dropped;
  std::string head = d.digits.substr(0, kept);
  if (d.digits[kept] >= '5') head = Increment(head);
  const std::size_t first = head.find_first_not_of('0');
  return first == std::string::npos ? "0" : head.substr(first);
}

struct UsingPattern {
  int integerPlaces = 0;
  bool point = false;
  int decimals = 0;
};

UsingPattern ParsePattern(std::string_view pattern) {
  UsingPattern p;
  for (char c : pattern) {
    if (c == '.' && !p.point) {
      p.point = true;
    } else if (c == '#') {
      (p.point ? p.decimals : p.integerPlaces)++;
    } else {
      throw std::invalid_argument("number pattern \"" + std::string(pattern) +
                                  "\": only \"#\" and one \".\" are allowed");
    }
  }
  return p;
}

}  // namespace

std::string NumberText(double v) {
  const float f = static_cast<float>(v);
  if (std::isnan(f)) return " NaN";
  if (std::isinf(f)) return f < 0 ? "-Inf" : " Inf";
  const Decimal7 d = ToDecimal7(f);
  if (d.digits[0] == '0') return " 0";
  return (d.negative ? "-" : " ") + UnsignedText(d);
}

std::string PlainNumber(double v) {
  std::string text = NumberText(v);
  if (text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string PrintNumber(double v) {
  return NumberText(v) + " ";
}

std::string FormatUsing(std::string_view pattern, double v) {
  const UsingPattern p = ParsePattern(pattern);
  const float f = static_cast<float>(v);
  if (!std::isfinite(f)) return "%" + NumberText(f);
  const Decimal7 d = ToDecimal7(f);
  std::string scaled = ScaledDigits(d, p.decimals);
  // Pads until one digit is left for the integer part: 5 with three decimals becomes 0005, which
  // splits into 0 and 005.
  if (static_cast<int>(scaled.size()) <= p.decimals) {
    scaled.insert(0, p.decimals + 1 - scaled.size(), '0');
  }
  std::string integerPart = scaled.substr(0, scaled.size() - p.decimals);
  if (integerPart == "0" && p.integerPlaces == 0) integerPart.clear();
  std::string text = (d.negative ? "-" : "") + integerPart;
  if (p.point) text += "." + scaled.substr(scaled.size() - p.decimals);
  const std::size_t width = pattern.size();
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

std::string TwoDigit(double n) {
  // Adding 100 supplies the leading zero; this suits whole numbers from 0 to 99.
  const std::string text = NumberText(100 + n);
  return text.substr(text.size() - 2);
}

std::string HoursMinutesText(float t, char separator) {
  float hours = std::floor(t);
  // 23.995 gives 59.7 minutes, rounded to 60; that carries to hour 24, which then wraps to 0, so
  // the test for 24 must follow the carry.
  float minutes = std::nearbyint((t - hours) * 60.0f);
  if (minutes == 60) {
    minutes = 0;
    hours += 1;
  }
  if (hours == 24) hours = 0;
  return TwoDigit(hours) + separator + TwoDigit(minutes);
}

}  // namespace skyrond
