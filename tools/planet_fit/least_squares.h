// Dense symmetric normal equations solved by Cholesky factorisation, with column equilibration
// and a small ridge that keeps nearly collinear columns (long-period terms against the
// polynomials of a 200-year fit) from producing large cancelling coefficients.
#pragma once

#include <vector>

namespace skyrond::planet_fit {

struct NormalEquations {
  explicit NormalEquations(int size) : n(size), matrix(size * size, 0.0), rhs(size, 0.0) {}
  int n;
  std::vector<double> matrix;  // row-major, upper triangle filled
  std::vector<double> rhs;
};

// Solves (N + ridge * diag(N)) x = b; returns x. An empty result means the matrix is singular.
std::vector<double> SolveNormalEquations(const NormalEquations& eq, double ridge);

}  // namespace skyrond::planet_fit
