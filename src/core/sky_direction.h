// A place on the sky as a unit vector: the direction cosines of right ascension and declination
// (x towards the equinox, z towards the north pole), so that a place fixed on the sky is turned
// by a rotation of its frame instead of by the trigonometry of its angles at every use.
#pragma once

#include <array>

namespace skyrond {

struct SkyDirection {
  float x = 1, y = 0, z = 0;
};

// (cos dec cos ra, cos dec sin ra, sin dec) of a place in radians, each product in single
// precision.
SkyDirection DirectionOf(float ra, float dec);

// The rotation from J2000 direction cosines to the horizon frame (x towards the south point, y
// towards the west point, z towards the zenith), with the sidereal time, latitude and precession
// it was made for (astro/frames.h: HorizonRotationAt), so that a user can tell when it is stale.
struct HorizonRotation {
  std::array<std::array<double, 3>, 3> rows{};
  float lst = 0, sinLatitude = 0, cosLatitude = 0;
  std::array<std::array<float, 3>, 3> precessionToJ2000{};
  bool made = false;
};

// The scalar product in double precision: the cosine of the angle between two directions.
double Dot(const SkyDirection& a, const SkyDirection& b);

}  // namespace skyrond
