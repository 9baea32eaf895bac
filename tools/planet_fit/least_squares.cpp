/*
 * Scales the matrix to a unit diagonal, factors it, solves two triangular systems and scales the
 * result back.
 */
#include "least_squares.h"

#include <cmath>

namespace skyrond::planet_fit {

std::vector<double> SolveNormalEquations(const NormalEquations& eq, double ridge) {
  const int n = eq.n;
  std::vector<double> scale(n), a(n * n);
  for (int i = 0; i < n; ++i) {
    const double d = eq.matrix[i * n + i];
    // A column without weight gets scale 0, so with a positive ridge its unknown comes out as 0
    // instead of dividing by zero.
    scale[i] = d > 0 ? 1 / std::sqrt(d) : 0;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i; j < n; ++j) a[i * n + j] = eq.matrix[i * n + j] * scale[i] * scale[j];
    // The scaled diagonal is 1, so a plain addition here equals ridge * diag(N) in the original
    // units.
    a[i * n + i] += ridge;
  }
  // Cholesky, upper triangle: A = U^T U.
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < i; ++k) {
      const double u = a[k * n + i];
      for (int j = i; j < n; ++j) a[i * n + j] -= u * a[k * n + j];
    }
    if (a[i * n + i] <= 0) return {};
    const double d = std::sqrt(a[i * n + i]);
    for (int j = i; j < n; ++j) a[i * n + j] /= d;
  }
  std::vector<double> x(n);
  // Forward substitution with U^T, then backward with U.
  for (int i = 0; i < n; ++i) {
    double s = eq.rhs[i] * scale[i];
    for (int k = 0; k < i; ++k) s -= a[k * n + i] * x[k];
    x[i] = s / a[i * n + i];
  }
  for (int i = n - 1; i >= 0; --i) {
    double s = x[i];
    for (int k = i + 1; k < n; ++k) s -= a[i * n + k] * x[k];
    x[i] = s / a[i * n + i];
  }
  for (int i = 0; i < n; ++i) x[i] *= scale[i];
  return x;
}

}  // namespace skyrond::planet_fit
