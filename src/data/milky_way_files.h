// The Milky Way files, read once at start-up: the outline "mw1.dat" and the fill seeds "mw3.dat".
// Both carry their own count N in record 1, which must be 1 or more; a position off the sky is an
// error naming the record. Every position comes with its direction (core/sky_direction.h).
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// "mw1.dat": 8-byte records of four 16-bit integers (f1, f2, f3, f4). Record 1: f1 = N. Records
// 2..N+1: the segment (f1 / 10000 + pi, f2 / 10000) - (f3 / 10000 + pi, f4 / 10000).
std::vector<MilkyWaySegment> ReadMilkyWayOutline(const std::string& path);

// "mw3.dat": 4-byte records of two 16-bit integers (f1, f2). Record 1: f1 = N. Records 2..N+1:
// a seed at (f1 / 10000 + pi, f2 / 10000); a record with f2 = 0 is skipped.
std::vector<MilkyWaySeed> ReadMilkyWaySeeds(const std::string& path);

}  // namespace skyrond
