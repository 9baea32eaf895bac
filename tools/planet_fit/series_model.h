// The planet series as the program evaluates it, in double precision: mean longitudes of the
// head, polynomial mean elements of a record, periodic and mixed terms in a, L, k and h, the
// fixed great-inequality terms of Jupiter and Saturn in q and p, Kepler's equation and the
// rotation to the J2000 mean equator.
#pragma once

#include <array>
#include <vector>

#include "reference.h"

namespace skyrond::planet_fit {

// Head: lambda_k = a_k + b_k T (radians, T in Julian centuries from J2000), k = 1..8 at 0..7.
struct Head {
  std::array<double, 8> a{};
  std::array<double, 8> b{};
};

// One periodic term: argument sum of m_j lambda_j; coefficients sa, ca, sl, cl, sk, ck, sh, ch in
// file units; a mixed term is multiplied by T.
struct Term {
  std::array<int, 8> m{};
  std::array<double, 8> c{};
  bool mixed = false;
};

// Polynomial mean elements of one body (coefficients of 1, T, T^2) and its terms.
struct BodySeries {
  double a0 = 1;
  std::array<double, 3> L{}, k{}, h{}, q{}, p{};
  std::vector<Term> terms;
};

// Osculating-style elements: a (AU), lambda (mean longitude), k = e cos(perihelion),
// h = e sin(perihelion), q = sin(i/2) cos(node), p = sin(i/2) sin(node).
using Elements = std::array<double, 6>;
enum ElementIndex { kA, kLambda, kK, kH, kQ, kP };

// Unit of the term coefficients: 1e-07 for Earth to Jupiter, 1e-06 beyond.
double TermUnit(int body);

double MeanLongitude(const Head& head, int k, double t);
double TermArgument(const Term& term, const Head& head, double t);

// Elements of `body` at T, the fixed Jupiter and Saturn terms included.
Elements EvaluateElements(const BodySeries& series, int body, const Head& head, double t);

// Heliocentric position (AU, J2000 mean equator) from elements.
Vec3 OrbitPosition(const Elements& el);

}  // namespace skyrond::planet_fit
