// The program's copy of pi, ten digits as every stored angle and formula of the program uses it:
// in double precision for the series, and its single-precision value for everything else.
#pragma once

namespace skyrond {

constexpr double kPiDouble = 3.1415926536;
constexpr float kPi = static_cast<float>(kPiDouble);

}  // namespace skyrond
