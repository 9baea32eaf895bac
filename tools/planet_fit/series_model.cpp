/*
 * Computes a planet's position from its series in two stages. The first sums polynomials in T,
 * then the fitted sine and cosine terms, then fixed corrections, into one set of six elements; the
 * second solves Kepler's equation and rotates the orbit. The stages share nothing but the element
 * array, whose order must follow ElementIndex.
 */
#include "series_model.h"

#include <cmath>

namespace skyrond::planet_fit {

namespace {

double Poly(const std::array<double, 3>& c, double t) {
  return c[0] + c[1] * t + c[2] * t * t;
}

// Great inequality g = 2 lambda_5 - 5 lambda_6 acting on q and p of Jupiter and Saturn, units
// of 1e-07 (the terms the program adds itself).
void AddGreatInequality(int body, const Head& head, double t, Elements& el) {
  if (body != kJupiter && body != kSaturn) return;
  const double g = 2 * MeanLongitude(head, 4, t) - 5 * MeanLongitude(head, 5, t);
  const double sg = std::sin(g), cg = std::cos(g);
  if (body == kJupiter) {
    el[kQ] += (-75 * sg + 41 * cg) * 1e-07;
    el[kP] += (-33 * sg - 78 * cg) * 1e-07;
  } else {
    el[kQ] += (182 * sg - 97 * cg) * 1e-07;
    el[kP] += (87 * sg + 187 * cg) * 1e-07;
  }
}

}  // namespace

double TermUnit(int body) {
  // Relies on the order of Body: kEarth (0) to kJupiter (4) take the finer unit, so reordering the
  // enum would rescale the coefficients.
  return body <= kJupiter ? 1e-07 : 1e-06;
}

double MeanLongitude(const Head& head, int k, double t) {
  return head.a[k] + head.b[k] * t;
}

double TermArgument(const Term& term, const Head& head, double t) {
  double arg = 0;
  for (int j = 0; j < 8; ++j) {
    if (term.m[j] != 0) arg += term.m[j] * MeanLongitude(head, j, t);
  }
  return arg;
}

Elements EvaluateElements(const BodySeries& series, int body, const Head& head, double t) {
  // The semi-major axis has no polynomial, only the constant a0.
  Elements el = {series.a0,         Poly(series.L, t), Poly(series.k, t),
                 Poly(series.h, t), Poly(series.q, t), Poly(series.p, t)};
  const double unit = TermUnit(body);
  for (const Term& term : series.terms) {
    const double arg = TermArgument(term, head, t);
    const double f = (term.mixed ? t : 1) * unit;
    const double sa = std::sin(arg), ca = std::cos(arg);
    // Coefficients come in sine, cosine pairs per element, so e = 1 (lambda) reads c[2] and c[3].
    // For Earth, c[2] = 50 in a periodic term adds 5e-06 radians where the argument is a quarter
    // turn. The loop stops before q and p, which get no fitted terms.
    for (int e = 0; e < 4; ++e) el[e] += f * (term.c[2 * e] * sa + term.c[2 * e + 1] * ca);
  }
  AddGreatInequality(body, head, t, el);
  return el;
}

Vec3 OrbitPosition(const Elements& el) {
  const double e = std::hypot(el[kK], el[kH]);
  const double perihelion = std::atan2(el[kH], el[kK]);
  // The hypotenuse of q and p is sin(i/2), so it must not exceed 1 or asin yields NaN.
  const double inclination = 2 * std::asin(std::hypot(el[kQ], el[kP]));
  const double node = std::atan2(el[kP], el[kQ]);
  const double meanAnomaly = el[kLambda] - perihelion;
  double anomaly = meanAnomaly;
  // Fixed-point iteration of E = M + e sin E. Each pass shrinks the error by at least the factor
  // e, so at e = 0.2 thirty passes reach far below double precision; an e close to 1 would
  // converge too slowly for this count.
  for (int n = 0; n < 30; ++n) anomaly = meanAnomaly + e * std::sin(anomaly);
  const double w = perihelion - node;
  const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(node), sn = std::sin(node);
  const double ci = std::cos(inclination), si = std::sin(inclination);
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  // (px, py, pz) points from the Sun to perihelion and (qx, qy, qz) a quarter turn ahead in the
  // orbit plane, both already turned by the same obliquity as ReferencePosition.
  const double px = cw * cn - sw * ci * sn;
  const double py = cw * ce * sn + sw * (cn * ci * ce - se * si);
  const double pz = cw * se * sn + sw * (cn * ci * se + ce * si);
  const double qx = cw * (-ci * sn) - sw * cn;
  const double qy = cw * (cn * ci * ce - se * si) - sw * ce * sn;
  const double qz = cw * (cn * ci * se + ce * si) - sw * se * sn;
  const double x = el[kA] * (std::cos(anomaly) - e);
  const double y = el[kA] * std::sqrt(1 - e * e) * std::sin(anomaly);
  return {px * x + qx * y, py * x + qy * y, pz * x + qz * y};
}

}  // namespace skyrond::planet_fit
