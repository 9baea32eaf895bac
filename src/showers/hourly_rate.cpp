/*
 * Turns catalogue text into optional numbers and combines them into a rate. A missing value
 * travels as nullopt through to the result.
 */
#include "showers/hourly_rate.h"

#include <cmath>

#include "astro/angles.h"
#include "data/leading_number.h"

namespace skyrond {
namespace {

// Zero passes here; the negated comparison also turns away NaN.
std::optional<float> PositiveNumber(std::string_view text) {
  const std::optional<LeadingNumberParse> number = ParseNumberText(text);
  if (!number || number->outOfRange || !(number->value >= 0)) return std::nullopt;
  return number->value;
}

}  // namespace

std::optional<float> ListedZhr(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] == '>') text.remove_prefix(first + 1);
  return PositiveNumber(text);
}

std::optional<float> ListedR(std::string_view text) {
  const std::optional<float> r = PositiveNumber(text);
  // Zero is refused because r is the base of the power that ExpectedHourlyRate divides by.
  if (!r || *r <= 0) return std::nullopt;
  return r;
}

std::optional<float> ExpectedHourlyRate(std::optional<float> zhr, std::optional<float> r,
                                        float altitudeDeg, float lm) {
  // Tested before the altitude, so a missing value gives nullopt even below the horizon.
  if (!zhr || !r) return std::nullopt;
  if (altitudeDeg <= 0) return 0.0f;
  // ZHR 100, r 2, altitude 30 and lm 5.5 give 100 x 0.5 / 2 = 25.
  return *zhr * std::sin(DegToRad(altitudeDeg)) / std::pow(*r, 6.5f - lm);
}

}  // namespace skyrond
