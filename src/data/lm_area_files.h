// The limiting-magnitude area files: the star-count table and the area corners.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/program_state.h"

namespace skyrond {

using LmStarCounts = std::array<std::int16_t, (kLmAreas + 1) * kLmCounts>;
using LmAreaCorners = std::array<std::array<float, 8>, kLmAreas + 1>;

constexpr std::size_t kLmStarCountsBytes = sizeof(std::int16_t) * (kLmAreas + 1) * kLmCounts;

// "ntri.dat": memory image of 31 x 41 signed 16-bit integers; entry (t, n) at index t + 31 n is
// the limiting magnitude x 100 of area t with n stars counted, 0 = no value. A shorter image
// leaves the remaining entries 0.
LmStarCounts ReadLmStarCounts(const std::string& path);

// "mttri.dat": 30 areas x 8 number items (ra, dec of corners 1..4, radians) into rows 1..30;
// row 0 stays zero.
LmAreaCorners ReadLmAreaCorners(const std::string& path);

}  // namespace skyrond
