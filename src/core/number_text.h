// The number texts of the program, as a single-precision BASIC prints them.
//
// Every value is first rounded to single precision (float) and then to 7 significant decimal
// digits, the digits a single-precision number shows.
//
// Plain form (NumberText): a leading blank for values >= 0 or "-" for negative ones, the digits
// without needless zeros and without a 0 in front of the point: " 19.3", " 100", " .5", "-.25".
// The fixed form is used whenever it needs at most 7 digits, leading zeros after the point
// included (" 1234567", " .0000001"); other values take the exponent form: mantissa without
// needless zeros, "E", the sign of the exponent and at least two exponent digits (" 1E+07",
// "-1.5E-08", " 1.234567E-04"). Infinite and undefined values read " Inf", "-Inf" and " NaN".
#pragma once

#include <string>
#include <string_view>

namespace skyrond {

// " 19.3", "-.25", " 0".
std::string NumberText(double v);
// NumberText without the leading blank of values >= 0 (the form written into files): ".5".
std::string PlainNumber(double v);
// A number as PRINT shows it: NumberText and one trailing blank.
std::string PrintNumber(double v);
// Patterned format of "#" digit places and at most one ".", for example "####.###": the value
// rounded (halves away from zero) to the decimals of the pattern, right-aligned in its width; a
// "-" takes one "#" place; a 0 stands before the point when the pattern has a place there. A value
// too wide for the pattern is "%" followed by the whole number with the pattern's decimals.
// Throws std::invalid_argument for a pattern with other characters.
std::string FormatUsing(std::string_view pattern, double v);
// The last two characters of NumberText(100 + n): 7 gives "07", 24 gives "24".
std::string TwoDigit(double n);
// A clock time t (decimal hours 0..24) to the minute as two-digit hours, the separator and
// two-digit minutes; a time that rounds to midnight reads 00 (the clock has no hour 24).
std::string HoursMinutesText(float t, char separator);

}  // namespace skyrond
