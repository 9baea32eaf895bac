// Reference positions for the fit: the VSOP87 theory of Bretagnon and Francou (1988) as evaluated
// by libnova, heliocentric, referred to the ecliptic and equinox J2000 and turned to the J2000
// mean equator with the program's fixed obliquity, so that a fitted orbit rotated by the program
// lands on these coordinates.
#pragma once

#include <array>

namespace skyrond::planet_fit {

// Record order of the planet file.
enum Body { kEarth, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune, kBodyCount };

using Vec3 = std::array<double, 3>;

// The program's obliquity of the J2000 ecliptic, radians.
constexpr double kObliquityJ2000 = 0.40909281;

// Heliocentric rectangular position of `body`, astronomical units, J2000 mean equator, at the
// Julian day `jd` (dynamical time; no light time).
Vec3 ReferencePosition(int body, double jd);

}  // namespace skyrond::planet_fit
