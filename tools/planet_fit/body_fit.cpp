/*
 * Fits the coefficients of one body's orbital elements to sampled reference positions by damped
 * least squares. The samples are made once and then passed to each step and error measure. A
 * refinement step differentiates the position by the six elements only, then spreads those
 * derivatives over the coefficients by the chain rule, because each element is linear in its own
 * coefficients. FillBasis and Coefficient must therefore number the coefficients alike, or a
 * correction would land on the wrong one.
 */
#include "body_fit.h"

#include <cmath>

#include "least_squares.h"

namespace skyrond::planet_fit {

namespace {

constexpr double kArcsecPerRad = 206264.80624709636;
// One for a0 plus three powers of T for each of L, k, h, q and p: 1 + 5 * 3.
constexpr int kPolynomialCoefficients = 16;

Vec3 Sub(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec3& a, const Vec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The arctangent of cross over dot product stays accurate for the tiny angles measured here, where
// an arccosine would lose digits, and it needs no unit vectors.
double Angle(const Vec3& a, const Vec3& b) {
  const Vec3 c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b));
}

// Basis value of coefficient `index` at T: which element it moves and by how much per unit.
struct Basis {
  int element;
  double value;
};

// The polynomial coefficients come first (a0; L, k, h, q, p with powers 0..2), then eight per
// term in the order sa, ca, sl, cl, sk, ck, sh, ch.
void FillBasis(const BodySeries& series, int body, const Head& head, double t,
               std::vector<Basis>& basis) {
  basis.clear();
  basis.push_back({kA, 1});
  for (int e = kLambda; e <= kP; ++e) {
    basis.push_back({e, 1});
    basis.push_back({e, t});
    basis.push_back({e, t * t});
  }
  const double unit = TermUnit(body);
  for (const Term& term : series.terms) {
    const double arg = TermArgument(term, head, t);
    const double f = (term.mixed ? t : 1) * unit;
    const double s = f * std::sin(arg), c = f * std::cos(arg);
    // Only the first four elements have periodic parts; q and p keep their polynomials alone.
    for (int e = 0; e < 4; ++e) {
      basis.push_back({e, s});
      basis.push_back({e, c});
    }
  }
}

// Index 5 gives polynomial (5 - 1) / 3 = 1 and power (5 - 1) % 3 = 1, so k[1]; index 27 gives term
// 11 / 8 = 1 and c[3]. The pointer goes stale when series.terms grows.
double* Coefficient(BodySeries& series, int index) {
  if (index == 0) return &series.a0;
  if (index < kPolynomialCoefficients) {
    std::array<double, 3>* polys[] = {&series.L, &series.k, &series.h, &series.q, &series.p};
    return &(*polys[(index - 1) / 3])[(index - 1) % 3];
  }
  const int termIndex = (index - kPolynomialCoefficients) / 8;
  return &series.terms[termIndex].c[(index - kPolynomialCoefficients) % 8];
}

}  // namespace

std::vector<Sample> MakeSamples(int body, double stepDays) {
  std::vector<Sample> samples;
  const double first = kJ2000 - kDaysPerCentury, last = kJ2000 + kDaysPerCentury;
  const int count = static_cast<int>((last - first) / stepDays);
  for (int n = 0; n < count; ++n) {
    // The phases run 0.5, 0.118, 0.736 and so on, each below 1, so every sample stays inside its
    // own interval and the samples remain in time order.
    const double phase = std::fmod(0.5 + n * 0.6180339887498949, 1.0);
    const double jd = first + (n + phase) * stepDays;
    Sample s;
    s.t = (jd - kJ2000) / kDaysPerCentury;
    s.body = ReferencePosition(body, jd);
    s.earth = ReferencePosition(kEarth, jd);
    const Vec3 geo = body == kEarth ? s.body : Sub(s.body, s.earth);
    s.weight = 1 / Dot(geo, geo);
    samples.push_back(s);
  }
  return samples;
}

std::vector<Linearisation> Linearise(const BodySeries& series, int body, const Head& head,
                                     const std::vector<Sample>& samples) {
  std::vector<Linearisation> out(samples.size());
  const double step = 1e-7;
  for (size_t n = 0; n < samples.size(); ++n) {
    const Sample& s = samples[n];
    const Elements el = EvaluateElements(series, body, head, s.t);
    const Vec3 residual = Sub(s.body, OrbitPosition(el));
    Vec3 g[6];
    // Central differences: the error of the quotient falls with the square of the step, while
    // rounding grows as the step shrinks, so changing the step either way has a cost.
    for (int e = 0; e < 6; ++e) {
      Elements up = el, down = el;
      up[e] += step;
      down[e] -= step;
      const Vec3 d = Sub(OrbitPosition(up), OrbitPosition(down));
      g[e] = {d[0] / (2 * step), d[1] / (2 * step), d[2] / (2 * step)};
    }
    Linearisation& lin = out[n];
    // Two rows of g are multiplied together in the normal matrix, so each carries the root and the
    // product carries the weight once.
    const double root = std::sqrt(s.weight);
    for (int c = 0; c < 3; ++c) {
      for (int e = 0; e < 6; ++e) lin.g[c][e] = g[e][c] * root;
    }
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) lin.m[i][j] = Dot(g[i], g[j]) * s.weight;
      lin.v[i] = Dot(g[i], residual) * s.weight;
    }
  }
  return out;
}

double WeightedResidual(const BodySeries& series, int body, const Head& head,
                        const std::vector<Sample>& samples) {
  double sum = 0;
  for (const Sample& s : samples) {
    const Vec3 r = Sub(s.body, OrbitPosition(EvaluateElements(series, body, head, s.t)));
    sum += s.weight * Dot(r, r);
  }
  // A trial step that leads to NaN or overflow counts as infinitely bad, so the comparison in
  // RefineSeries rejects it.
  return std::isfinite(sum) ? sum : HUGE_VAL;
}

double RefineSeries(BodySeries& series, int body, const Head& head,
                    const std::vector<Sample>& samples, double& damping) {
  const std::vector<Linearisation> lin = Linearise(series, body, head, samples);
  const int size = kPolynomialCoefficients + 8 * static_cast<int>(series.terms.size());
  NormalEquations eq(size);
  std::vector<Basis> basis;
  std::vector<double> rows(3 * size);
  for (size_t n = 0; n < samples.size(); ++n) {
    FillBasis(series, body, head, samples[n].t, basis);
    const Linearisation& l = lin[n];
    // The derivative by a coefficient is the derivative by its element times the basis value. The
    // three rows hold x, y and z of this sample, one column per coefficient.
    for (int i = 0; i < size; ++i) {
      const Basis bi = basis[i];
      eq.rhs[i] += bi.value * l.v[bi.element];
      for (int c = 0; c < 3; ++c) rows[c * size + i] = l.g[c][bi.element] * bi.value;
    }
    const double* r0 = rows.data();
    const double* r1 = r0 + size;
    const double* r2 = r1 + size;
    for (int i = 0; i < size; ++i) {
      double* out = &eq.matrix[i * size];
      const double a0 = r0[i], a1 = r1[i], a2 = r2[i];
      // Starting at j = i fills the upper triangle only, which is all that SolveNormalEquations
      // reads.
      for (int j = i; j < size; ++j) out[j] += a0 * r0[j] + a1 * r1[j] + a2 * r2[j];
    }
  }
  const double before = WeightedResidual(series, body, head, samples);
  // The equations stay the same between attempts and only the damping changes. After twelve
  // failures the series is untouched, and the caller's damping is left 1e12 times larger for its
  // next call.
  for (int attempt = 0; attempt < 12; ++attempt, damping *= 10) {
    const std::vector<double> x = SolveNormalEquations(eq, damping);
    // A failed factorisation is retried as well, since continue still multiplies the damping by
    // ten.
    if (x.empty()) continue;
    BodySeries trial = series;
    for (int i = 0; i < size; ++i) *Coefficient(trial, i) += x[i];
    const double after = WeightedResidual(trial, body, head, samples);
    if (after < before) {
      series = trial;
      // The floor keeps the damping above zero, from where multiplying by ten could never raise it
      // again.
      damping = std::fmax(damping / 3, 1e-12);
      return after;
    }
  }
  return before;
}

double MaxGeocentricError(const BodySeries& series, int body, const Head& head,
                          const std::vector<Sample>& samples, double lo, double hi) {
  double worst = 0;
  for (const Sample& s : samples) {
    if (s.t < lo || s.t > hi) continue;
    const Vec3 model = OrbitPosition(EvaluateElements(series, body, head, s.t));
    // For the Earth the angle is taken at the Sun between the two Earth positions; reversing both
    // vectors to look from the Earth leaves it unchanged.
    const Vec3 from = body == kEarth ? Vec3{0, 0, 0} : s.earth;
    worst = std::fmax(worst, Angle(Sub(model, from), Sub(s.body, from)));
  }
  return worst * kArcsecPerRad;
}

ComponentErrors MaxComponentErrors(const BodySeries& series, int body, const Head& head,
                                   const std::vector<Sample>& samples, double lo, double hi) {
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  auto spherical = [&](const Vec3& v) {
    const Vec3 e = {v[0], ce * v[1] + se * v[2], -se * v[1] + ce * v[2]};
    return Vec3{std::atan2(e[1], e[0]), std::atan2(e[2], std::hypot(e[0], e[1])),
                std::sqrt(Dot(e, e))};
  };
  ComponentErrors worst;
  for (const Sample& s : samples) {
    if (s.t < lo || s.t > hi) continue;
    const Vec3 m = spherical(OrbitPosition(EvaluateElements(series, body, head, s.t)));
    const Vec3 r = spherical(s.body);
    // The remainder brings the difference into half a turn either way, so 359.9 against 0.1
    // degrees counts as 0.2. The cosine turns it into arc on the sky.
    const double dl = std::remainder(m[0] - r[0], 2 * M_PI) * std::cos(r[1]);
    worst.longitude = std::fmax(worst.longitude, std::fabs(dl) * kArcsecPerRad);
    worst.latitude = std::fmax(worst.latitude, std::fabs(m[1] - r[1]) * kArcsecPerRad);
    worst.radius = std::fmax(worst.radius, std::fabs(m[2] - r[2]) * 1e6);
  }
  return worst;
}

}  // namespace skyrond::planet_fit
