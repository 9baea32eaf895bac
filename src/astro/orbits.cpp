#include "astro/orbits.h"

#include <cmath>

#include "astro/angles.h"

namespace skyrond {
namespace {

constexpr int kJupiter = 4;
constexpr int kSaturn = 5;
constexpr float kObliquityJ2000 = 0.40909281f;  // the planets' ecliptic to the J2000 equator

// Coefficient unit of the periodic terms of a record.
double TermUnit(int index) {
  return index <= kJupiter ? 1e-07 : 1e-06;
}

float Polynomial(double c0, double c1, double c2, double t) {
  return static_cast<float>(static_cast<float>(c0) + static_cast<float>(c1) * t +
                            static_cast<float>(c2) * t * t);
}

struct Corrections {
  float da = 0, dl = 0, dk = 0, dh = 0;
};

Corrections SumTerms(const PlanetRecord& record, int index, double t,
                     const MeanLongitudes& lambda) {
  const double unit = TermUnit(index);
  Corrections d;
  for (const PlanetTerm& term : record.terms) {
    double arg = 0;
    for (int j = 0; j < 8; ++j) arg += term.multipliers[j] * lambda[j + 1];
    const std::array<double, 8>& c = term.coefficients;
    // A term whose sl is not a whole number is a mixed term: amplitude times T.
    const double f = (c[2] == std::floor(c[2]) ? 1 : t) * unit;
    const double sa = std::sin(arg), ca = std::cos(arg);
    d.da += static_cast<float>(c[0] * f * sa + c[1] * f * ca);
    d.dl += static_cast<float>(c[2] * f * sa + c[3] * f * ca);
    d.dk += static_cast<float>(c[4] * f * sa + c[5] * f * ca);
    d.dh += static_cast<float>(c[6] * f * sa + c[7] * f * ca);
  }
  return d;
}

// The great inequality g = 2 lambda_5 - 5 lambda_6 moves the orbital planes of Jupiter and
// Saturn (units of 1e-07).
void AddGreatInequality(int index, const MeanLongitudes& lambda, float& q, float& p) {
  if (index != kJupiter && index != kSaturn) return;
  const double g = 2 * lambda[5] - 5 * lambda[6];
  const double sg = std::sin(g), cg = std::cos(g);
  if (index == kJupiter) {
    q += static_cast<float>((-75 * sg + 41 * cg) * 1e-07);
    p += static_cast<float>((-33 * sg - 78 * cg) * 1e-07);
  } else {
    q += static_cast<float>((182 * sg - 97 * cg) * 1e-07);
    p += static_cast<float>((87 * sg + 187 * cg) * 1e-07);
  }
}

// atan(y / x), plus pi when x < 0: the longitude rule of the series.
float QuadrantAngle(float y, float x) {
  float angle = std::atan(y / x);
  if (x < 0) angle += kPi;
  return angle;
}

}  // namespace

MeanLongitudes MeanLongitudesAt(const PlanetSeries& series, double t) {
  MeanLongitudes lambda{};
  for (int k = 1; k <= 8; ++k) lambda[k] = series.headA[k - 1] + series.headB[k - 1] * t;
  return lambda;
}

OrbitElements OrbitElementsAt(const PlanetSeries& series, int index, double t,
                              const MeanLongitudes& lambdas) {
  const PlanetRecord& r = series.records[index];
  const double meanLongitude = r.L0 + r.L1 * t + r.L2 * t * t;
  float k = Polynomial(r.k0, r.k1, r.k2, t);
  float h = Polynomial(r.h0, r.h1, r.h2, t);
  float q = Polynomial(r.q0, r.q1, r.q2, t);
  float p = Polynomial(r.p0, r.p1, r.p2, t);
  const Corrections d = SumTerms(r, index, t, lambdas);
  AddGreatInequality(index, lambdas, q, p);
  double lambda = meanLongitude + d.dl;
  k += d.dk;
  h += d.dh;
  OrbitElements el;
  el.a = static_cast<float>(r.a0) + d.da;
  el.e = std::sqrt(k * k + h * h);
  el.perihelion = QuadrantAngle(h, k);
  el.i = 2 * ArcSin(std::sqrt(q * q + p * p));
  el.node = QuadrantAngle(p, q);
  lambda = lambda - 2 * kPiDouble * std::floor(lambda / (2 * kPiDouble));
  el.meanAnomaly = static_cast<float>(lambda - el.perihelion);
  return el;
}

OrbitPoint OrbitPositionFrom(const OrbitElements& el, const HelioPoint& from) {
  float anomaly = el.meanAnomaly;
  for (int n = 0; n < 30; ++n) anomaly = el.meanAnomaly + el.e * std::sin(anomaly);
  const float w = el.perihelion - el.node;  // argument of perihelion
  const float eps = kObliquityJ2000;
  const float cw = std::cos(w), sw = std::sin(w), cn = std::cos(el.node), sn = std::sin(el.node);
  const float ci = std::cos(el.i), si = std::sin(el.i), ce = std::cos(eps), se = std::sin(eps);
  const float px = cw * cn - sw * ci * sn;
  const float py = cw * ce * sn + sw * (cn * ci * ce - se * si);
  const float pz = cw * se * sn + sw * (cn * ci * se + ce * si);
  const float qx = cw * (-ci * sn) - sw * cn;
  const float qy = cw * (cn * ci * ce - se * si) - sw * ce * sn;
  const float qz = cw * (cn * ci * se + ce * si) - sw * se * sn;
  const float bigX = el.a * (std::cos(anomaly) - el.e);
  const float bigY = el.a * std::sqrt(1 - el.e * el.e) * std::sin(anomaly);
  OrbitPoint o;
  o.x = px * bigX + qx * bigY;
  o.y = py * bigX + qy * bigY;
  o.z = pz * bigX + qz * bigY;
  o.r = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
  const float gx = o.x - from.x, gy = o.y - from.y, gz = o.z - from.z;
  o.distance = std::sqrt(gx * gx + gy * gy + gz * gz);
  o.ra = QuadrantAngle(gy, gx);
  o.dec = std::atan(gz / std::sqrt(gx * gx + gy * gy));
  return o;
}

PlanetPlaces PlanetsAt(const PlanetSeries& series, double t) {
  const MeanLongitudes lambda = MeanLongitudesAt(series, t);
  PlanetPlaces places;
  places.earth = OrbitPositionFrom(OrbitElementsAt(series, 0, t, lambda), {});
  const HelioPoint earth{places.earth.x, places.earth.y, places.earth.z};
  places.planets[0] = {0, 0, places.earth.r, places.earth.distance};
  for (int index = 1; index < 8; ++index) {
    const OrbitPoint o = OrbitPositionFrom(OrbitElementsAt(series, index, t, lambda), earth);
    places.planets[index] = {o.ra, o.dec, o.r, o.distance};
  }
  return places;
}

}  // namespace skyrond
