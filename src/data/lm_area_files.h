// The limiting-magnitude area files: the star-count table and the area corners.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "data/value_range.h"

namespace skyrond {

using LmStarCounts = std::array<std::int16_t, (kLmAreas + 1) * kLmCounts>;
using LmAreaCorners = std::array<std::array<float, 8>, kLmAreas + 1>;

constexpr std::size_t kLmStarCountsBytes = sizeof(std::int16_t) * (kLmAreas + 1) * kLmCounts;

// A limiting magnitude x 100 of the star-count table: from Sirius (-1.46) to beyond the faintest
// star a naked eye sees.
constexpr ValueRange kLmValueRange{-200, 1000};

// "ntri.dat": memory image of 31 x 41 signed 16-bit integers; entry (t, n) at index t + 31 n is
// the limiting magnitude x 100 of area t with n stars counted, 0 = no value. A shorter image
// leaves the remaining entries 0; an empty one, or a value out of kLmValueRange, is an error.
LmStarCounts ReadLmStarCounts(const std::string& path);

// "mttri.dat": 30 areas x 8 number items (ra, dec of corners 1..4, radians) into rows 1..30;
// row 0 stays zero. A corner out of the sky's range is an error.
LmAreaCorners ReadLmAreaCorners(const std::string& path);

}  // namespace skyrond
