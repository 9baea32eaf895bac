// The constellation files: boundaries, figure lines and label positions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

constexpr int kBoundarySegmentCount = 806;
constexpr int kFigureSegmentCount = 564;
constexpr int kConstellationLabelCount = 89;

// The boundary entry that start-up replaces, whatever the file holds.
constexpr int kReplacedBoundaryEntry = 760;

// Entries 1..726 alternate a parallel piece (odd: fixed declination, from and to right
// ascensions) and a meridian piece (even: fixed right ascension, from and to declinations);
// entries 727..806 are meridian pieces.
constexpr bool IsParallelPiece(int entry) {
  return entry <= 726 && entry % 2 == 1;
}

// "hranice.dat": 12-byte records 1..806 of three singles in the file order first value, last
// value, fixed coordinate (radians, B1875), stored as (a, b, c) = (fixed, first, last) in entries
// 1..806. Every value must be a right ascension (0..2 pi) or a declination (-pi/2..pi/2) as the
// piece's kind says; a piece whose first value is larger than its last pads the table and draws
// nothing. Entry 760 is returned as the file holds it, unchecked; start-up replaces it. Throws
// DataError "<path>: record 12: the fixed declination is 4.2E+06, not within ...".
std::array<BoundarySegment, kBoundarySegmentCount + 1> ReadBoundarySegments(
    const std::string& path);

// "suhv.dat": 564 lines x 4 number items (ra, dec of both ends, radians x 10000, J2000) into
// entries 1..564, divided by 10000. Positions out of the sky's range are errors.
std::array<FigureSegment, kFigureSegmentCount + 1> ReadFigureSegments(const std::string& path);

// "const.txt": 89 records of three text items and two number items (a position out of the
// sky's range is an error).
std::vector<ConstellationLabel> ReadConstellationLabels(const std::string& path);

}  // namespace skyrond
