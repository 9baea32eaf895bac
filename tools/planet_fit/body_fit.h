// Least-squares fit of one body's record to the reference: samples over 1900-2100, the
// Gauss-Newton refinement of all coefficients, and the geocentric error measure.
#pragma once

#include <vector>

#include "series_model.h"

namespace skyrond::planet_fit {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

struct Sample {
  double t = 0;       // Julian centuries from J2000 (dynamical time)
  Vec3 body{};        // reference heliocentric position of the body
  Vec3 earth{};       // reference heliocentric position of the Earth
  double weight = 1;  // 1 / (geocentric distance)^2: position errors count as seen from Earth
};

// Samples from 1900 to 2100, one in each interval of `stepDays` days, placed within it by the
// golden-ratio sequence so that no argument is aliased by a regular spacing.
std::vector<Sample> MakeSamples(int body, double stepDays);

// Linearisation of the model at one sample: G = d(position)/d(elements) and the residual.
struct Linearisation {
  double g[3][6];  // d(position)/d(elements) * sqrt(weight)
  double m[6][6];  // G^T G * weight
  double v[6];     // G^T residual * weight
};
std::vector<Linearisation> Linearise(const BodySeries& series, int body, const Head& head,
                                     const std::vector<Sample>& samples);

// Sum over the samples of weight * |reference - model|^2.
double WeightedResidual(const BodySeries& series, int body, const Head& head,
                        const std::vector<Sample>& samples);

// One Levenberg-Marquardt step over every coefficient of `series`: a Gauss-Newton step damped
// by `damping` (relative to the diagonal), accepted only when it lowers the weighted residual;
// the damping shrinks after a success and grows until a step succeeds. Returns the residual.
double RefineSeries(BodySeries& series, int body, const Head& head,
                    const std::vector<Sample>& samples, double& damping);

// Largest angle (arcseconds) between model and reference as seen from the reference Earth,
// over the samples with lo <= t <= hi (for the Earth itself: the Sun as seen from the Earth).
double MaxGeocentricError(const BodySeries& series, int body, const Head& head,
                          const std::vector<Sample>& samples, double lo, double hi);

// Largest heliocentric errors over lo <= t <= hi: longitude and latitude on the J2000 ecliptic
// (arcseconds) and radius (1e-6 AU).
struct ComponentErrors {
  double longitude = 0, latitude = 0, radius = 0;
};
ComponentErrors MaxComponentErrors(const BodySeries& series, int body, const Head& head,
                                   const std::vector<Sample>& samples, double lo, double hi);

}  // namespace skyrond::planet_fit
