// Independent positions for the checks: the Earth from ERFA's eraEpv00 and the planets from
// VSOP87 as evaluated by libnova, geometric (no light time), J2000 mean equator.
#pragma once

#include <array>

namespace skyrond::testing {

using Vec3 = std::array<double, 3>;

// Heliocentric Earth, AU: eraEpv00 (BCRS axes) turned to the J2000 mean equator by the frame
// bias of IAU 2000.
Vec3 ErfaEarth(double jd);

// Heliocentric position of record `index` (0 Earth, 1 Mercury .. 7 Neptune), AU: VSOP87 on the
// J2000 ecliptic turned to the equator with the IAU 2006 obliquity at J2000 (84381.406").
Vec3 Vsop87Position(int index, double jd);

struct RaDec {
  double ra, dec;  // radians
};
RaDec Direction(const Vec3& v);

// Difference of two right ascensions brought into -pi..pi.
double RaDifference(double a, double b);

constexpr double kArcsecPerRad = 206264.80624709636;

}  // namespace skyrond::testing
