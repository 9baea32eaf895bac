// The planet series of "planet.dat" as the program holds it once read (astro/planet_file.h): the
// ephemeris that the astronomy takes as an input. Plain numbers, no behaviour.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace skyrond {

// One periodic term of a body record.
struct PlanetTerm {
  std::array<double, 8> multipliers{};
  // sa, ca, sl, cl, sk, ck, sh, ch
  std::array<double, 8> coefficients{};
};

// One body record.
struct PlanetRecord {
  std::string name;
  double a0 = 0;
  double L0 = 0, L1 = 0, L2 = 0;
  double k0 = 0, k1 = 0, k2 = 0;
  double h0 = 0, h1 = 0, h2 = 0;
  double q0 = 0, q1 = 0, q2 = 0;
  double p0 = 0, p1 = 0, p2 = 0;
  std::vector<PlanetTerm> terms;
};

struct PlanetSeries {
  bool loaded = false;
  std::array<double, 8> headA{};  // mean longitude lambda_k = a_k + b_k T
  std::array<double, 8> headB{};
  std::array<PlanetRecord, 8> records;  // Earth, Mercury, Venus, Mars, Jupiter, Saturn, two outer
};

}  // namespace skyrond
