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

// A point of the unit circle, cos a + i sin a; the product of two adds their angles.
struct Turn {
  double c = 1, s = 0;
};

Turn Times(const Turn& a, const Turn& b) {
  return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

// e^(i m lambda_j) for the whole multiples m of the mean longitudes that the terms use, from one
// sine and cosine of each mean longitude, each further power the product of the one before and
// the first: every term's sine and cosine without a sine and cosine of its own, from the same
// eight for all the records of an instant.
class LongitudePowers {
 public:
  explicit LongitudePowers(const MeanLongitudes& lambda) {
    for (int j = 0; j < 8; ++j) powers_[j][1] = {std::cos(lambda[j + 1]), std::sin(lambda[j + 1])};
  }

  // e^(i m lambda_j) for a whole m, |m| at most kMaxMultiplier (the planet file's limit).
  Turn Of(int j, int m) {
    const int k = m < 0 ? -m : m;
    for (; known_[j] < k; ++known_[j]) {
      powers_[j][known_[j] + 1] = Times(powers_[j][known_[j]], powers_[j][1]);
    }
    const Turn& p = powers_[j][k];
    return m < 0 ? Turn{p.c, -p.s} : p;
  }

 private:
  static constexpr int kMaxMultiplier = 99;
  std::array<std::array<Turn, kMaxMultiplier + 1>, 8> powers_;
  std::array<int, 8> known_{1, 1, 1, 1, 1, 1, 1, 1};
};

Corrections SumTerms(const PlanetRecord& record, int index, double t, LongitudePowers& powers) {
  const double unit = TermUnit(index);
  Corrections d;
  for (const PlanetTerm& term : record.terms) {
    // e^(i arg) of arg = the sum of m_j lambda_j.
    Turn z;
    for (int j = 0; j < 8; ++j) {
      const double m = term.multipliers[j];
      if (m != 0) z = Times(z, powers.Of(j, static_cast<int>(m)));
    }
    const std::array<double, 8>& c = term.coefficients;
    // A term whose sl is not a whole number is a mixed term: amplitude times T.
    const double f = (c[2] == std::floor(c[2]) ? 1 : t) * unit;
    const double sa = z.s, ca = z.c;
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

OrbitElements ElementsWith(const PlanetSeries& series, int index, double t,
                           const MeanLongitudes& lambdas, LongitudePowers& powers) {
  const PlanetRecord& r = series.records[index];
  const double meanLongitude = r.L0 + r.L1 * t + r.L2 * t * t;
  float k = Polynomial(r.k0, r.k1, r.k2, t);
  float h = Polynomial(r.h0, r.h1, r.h2, t);
  float q = Polynomial(r.q0, r.q1, r.q2, t);
  float p = Polynomial(r.p0, r.p1, r.p2, t);
  const Corrections d = SumTerms(r, index, t, powers);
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

// The point (x, y, z) with its radius, and its direction and distance from `from`.
OrbitPoint Seen(float x, float y, float z, const HelioPoint& from) {
  OrbitPoint o;
  o.x = x;
  o.y = y;
  o.z = z;
  o.r = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
  const float gx = o.x - from.x, gy = o.y - from.y, gz = o.z - from.z;
  o.distance = std::sqrt(gx * gx + gy * gy + gz * gz);
  o.ra = QuadrantAngle(gy, gx);
  o.dec = std::atan(gz / std::sqrt(gx * gx + gy * gy));
  return o;
}

}  // namespace

MeanLongitudes MeanLongitudesAt(const PlanetSeries& series, double t) {
  MeanLongitudes lambda{};
  for (int k = 1; k <= 8; ++k) lambda[k] = series.headA[k - 1] + series.headB[k - 1] * t;
  return lambda;
}

OrbitElements OrbitElementsAt(const PlanetSeries& series, int index, double t,
                              const MeanLongitudes& lambdas) {
  LongitudePowers powers(lambdas);
  return ElementsWith(series, index, t, lambdas, powers);
}

std::array<OrbitElements, 8> AllOrbitElementsAt(const PlanetSeries& series, double t) {
  const MeanLongitudes lambda = MeanLongitudesAt(series, t);
  LongitudePowers powers(lambda);
  std::array<OrbitElements, 8> elements;
  for (int index = 0; index < 8; ++index) {
    elements[index] = ElementsWith(series, index, t, lambda, powers);
  }
  return elements;
}

OrbitPoint OrbitPositionFrom(const OrbitElements& el, const HelioPoint& from) {
  // 30 steps; a step that gives back its start would do so to the end.
  float anomaly = el.meanAnomaly;
  for (int n = 0; n < 30; ++n) {
    const float next = el.meanAnomaly + el.e * std::sin(anomaly);
    if (next == anomaly) break;
    anomaly = next;
  }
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
  return Seen(px * bigX + qx * bigY, py * bigX + qy * bigY, pz * bigX + qz * bigY, from);
}

OrbitPoint OrbitPointOf(float x, float y, float z) {
  return Seen(x, y, z, {});
}

PlanetPlaces PlanetsAt(const PlanetSeries& series, double t) {
  const std::array<OrbitElements, 8> elements = AllOrbitElementsAt(series, t);
  PlanetPlaces places;
  places.earth = OrbitPositionFrom(elements[0], {});
  const HelioPoint earth{places.earth.x, places.earth.y, places.earth.z};
  places.planets[0] = {0, 0, places.earth.r, places.earth.distance};
  for (int index = 1; index < 8; ++index) {
    const OrbitPoint o = OrbitPositionFrom(elements[index], earth);
    places.planets[index] = {o.ra, o.dec, o.r, o.distance};
  }
  return places;
}

}  // namespace skyrond
