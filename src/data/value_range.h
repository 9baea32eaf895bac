// The closed ranges the readers check values against, and the ranges of a sky position.
#pragma once

#include <string>

#include "core/number_text.h"
#include "core/pi.h"

namespace skyrond {

struct ValueRange {
  float low;
  float high;
  bool Holds(float v) const { return v >= low && v <= high; }  // false for NaN
  // "-90..90", as the error texts name the range.
  std::string Text() const { return PlainNumber(low) + ".." + PlainNumber(high); }
};

// Right ascension and declination in radians, as the star, constellation and Milky Way files
// hold them.
constexpr ValueRange kRightAscensionRange{0, 2 * kPi};
constexpr ValueRange kDeclinationRange{-kPi / 2, kPi / 2};

// "the latitude of site 2 is 95, not within -90..90": the problem part of a reader's error.
inline std::string OutOfRange(const std::string& what, float value, ValueRange range) {
  return what + " is " + PlainNumber(value) + ", not within " + range.Text();
}

}  // namespace skyrond
