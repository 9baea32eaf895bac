/*
 * Derives a first BodySeries by two-body formulas from three reference positions around J2000,
 * turned to the ecliptic, and from the samples' longitudes. Only constants and the linear part of
 * L are set, and no periodic terms, so the result is a starting point for RefineSeries.
 */
#include "initial_elements.h"

#include <cmath>

namespace skyrond::planet_fit {

namespace {

constexpr double kGauss = 0.01720209895;  // Gaussian gravitational constant, AU^1.5 / day

Vec3 ToEcliptic(const Vec3& v) {
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  return {v[0], ce * v[1] + se * v[2], -se * v[1] + ce * v[2]};
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Norm(const Vec3& a) {
  return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// Mean motion, radians per century: least-squares slope of the unwrapped ecliptic longitude.
double MeanMotion(const std::vector<Sample>& samples) {
  double previous = 0, turns = 0, st = 0, sl = 0, stt = 0, stl = 0;
  for (size_t n = 0; n < samples.size(); ++n) {
    const Vec3 r = ToEcliptic(samples[n].body);
    const double l = std::atan2(r[1], r[0]);
    // A jump of more than half a turn is taken as crossing the cut at pi: from 3.1 to -3.1 adds a
    // turn and gives about 3.18. This needs samples in time order, with less than half a turn
    // between neighbours.
    if (n > 0 && l - previous < -M_PI) turns += 2 * M_PI;
    if (n > 0 && l - previous > M_PI) turns -= 2 * M_PI;
    previous = l;
    const double t = samples[n].t, lon = l + turns;
    st += t;
    sl += lon;
    stt += t * t;
    stl += t * lon;
  }
  const double count = static_cast<double>(samples.size());
  return (count * stl - st * sl) / (count * stt - st * st);
}

}  // namespace

BodySeries InitialSeries(int body, const std::vector<Sample>& samples) {
  const double mu = kGauss * kGauss;
  const double dt = 0.5;
  const Vec3 r = ToEcliptic(ReferencePosition(body, kJ2000));
  const Vec3 ahead = ToEcliptic(ReferencePosition(body, kJ2000 + dt));
  const Vec3 behind = ToEcliptic(ReferencePosition(body, kJ2000 - dt));
  const Vec3 v = {(ahead[0] - behind[0]) / (2 * dt), (ahead[1] - behind[1]) / (2 * dt),
                  (ahead[2] - behind[2]) / (2 * dt)};
  const Vec3 h = Cross(r, v);
  const double inclination = std::acos(h[2] / Norm(h));
  // The orbit normal is proportional to (sin i sin node, -sin i cos node, cos i), hence the sign
  // change.
  const double node = std::atan2(h[0], -h[1]);
  const Vec3 vh = Cross(v, h);
  const double rn = Norm(r);
  const Vec3 ev = {vh[0] / mu - r[0] / rn, vh[1] / mu - r[1] / rn, vh[2] / mu - r[2] / rn};
  const double e = Norm(ev);
  const double perihelion = std::atan2(ev[1], ev[0]);
  // True anomaly from the eccentricity vector, then eccentric and mean anomaly.
  const double cosNu = (ev[0] * r[0] + ev[1] * r[1] + ev[2] * r[2]) / (e * rn);
  // Rounding can push the cosine just past 1, where acos would return NaN.
  double nu = std::acos(std::fmax(-1.0, std::fmin(1.0, cosNu)));
  // acos covers only half a turn; a negative r.v means the body is moving inward, so it is in the
  // other half.
  if (r[0] * v[0] + r[1] * v[1] + r[2] * v[2] < 0) nu = 2 * M_PI - nu;
  const double ecc = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(nu / 2));
  const double meanAnomaly = ecc - e * std::sin(ecc);
  const double n = MeanMotion(samples);
  BodySeries s;
  // n is per century but mu is per day squared, so mu is scaled by the square of the days in a
  // century.
  s.a0 = std::cbrt(mu * kDaysPerCentury * kDaysPerCentury / (n * n));
  s.L = {meanAnomaly + perihelion, n, 0};
  s.k = {e * std::cos(perihelion), 0, 0};
  s.h = {e * std::sin(perihelion), 0, 0};
  s.q = {std::sin(inclination / 2) * std::cos(node), 0, 0};
  s.p = {std::sin(inclination / 2) * std::sin(node), 0, 0};
  return s;
}

}  // namespace skyrond::planet_fit
