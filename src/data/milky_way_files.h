// The Milky Way files, re-read at every chart drawing: the outline "mw1.dat" and the fill seeds
// "mw3.dat". Both carry their own count N in record 1, which must be 1 or more; a position off the
// sky is an error naming the record.
#pragma once

#include <string>
#include <vector>

namespace skyrond {

// One outline piece, radians, J2000.
struct MilkyWaySegment {
  float ra1 = 0, dec1 = 0, ra2 = 0, dec2 = 0;
};

// One fill seed, radians, J2000.
struct MilkyWaySeed {
  float ra = 0, dec = 0;
};

// "mw1.dat": 8-byte records of four 16-bit integers (f1, f2, f3, f4). Record 1: f1 = N. Records
// 2..N+1: the segment (f1 / 10000 + pi, f2 / 10000) - (f3 / 10000 + pi, f4 / 10000).
std::vector<MilkyWaySegment> ReadMilkyWayOutline(const std::string& path);

// "mw3.dat": 4-byte records of two 16-bit integers (f1, f2). Record 1: f1 = N. Records 2..N+1:
// a seed at (f1 / 10000 + pi, f2 / 10000); a record with f2 = 0 is skipped.
std::vector<MilkyWaySeed> ReadMilkyWaySeeds(const std::string& path);

}  // namespace skyrond
