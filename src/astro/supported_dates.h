// The dates over which the program's results hold: the years of the planet series' fit. Within
// them the Sun keeps within 2" and Mercury to Neptune within 9" of VSOP87, the Moon within 4' of
// ERFA's eraMoon98; outside, the fitted polynomials leave the planets within a few years (Saturn
// 22' off in 1890, Jupiter 6' off in 2104), and far dates break the calendar (the Gregorian
// switch of 1582) and the single-precision MJD. Every command refuses other dates and the clock
// stops at the ends.
#pragma once

#include <string>

namespace skyrond {

constexpr int kFirstSupportedYear = 1900;  // from 1 January
constexpr int kLastSupportedYear = 2100;   // to 31 December

constexpr bool IsSupportedYear(float year) {
  return year >= kFirstSupportedYear && year <= kLastSupportedYear;
}

// "1900-01-01 to 2100-12-31", as the messages give the range.
inline std::string SupportedDatesText() {
  return std::to_string(kFirstSupportedYear) + "-01-01 to " + std::to_string(kLastSupportedYear) +
         "-12-31";
}

}  // namespace skyrond
