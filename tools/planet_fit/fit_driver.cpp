#include "fit_driver.h"

#include <cstdio>
#include <thread>
#include <vector>

#include "body_fit.h"
#include "initial_elements.h"
#include "term_search.h"

namespace skyrond::planet_fit {

namespace {

constexpr double kRadPerArcsec = 4.848136812e-06;

struct BodyPlan {
  double stepDays;    // sample spacing
  double goalArcsec;  // largest geocentric error wanted over 1950-2050
  int maxTerms;
  int termsPerRound;
};

// Sample spacing resolves the fastest arguments (the Moon's 2D for the Earth). The goals keep a
// wide margin under the program's requirement (2" for the Sun, 15" for Mercury to Saturn).
// Latitude has no periodic terms in the layout, so the Earth (about 1.1") and Saturn (about 7")
// stop on a floor: a body also stops when a round no longer improves its error.
constexpr BodyPlan kPlans[kBodyCount] = {{5.3, 0.5, 100, 4}, {3.1, 2, 60, 4},  {4.3, 2, 60, 4},
                                         {6.1, 2, 120, 6},   {9.7, 2, 160, 8}, {11.3, 2, 160, 8},
                                         {17.9, 3, 80, 6},   {19.7, 3, 60, 4}};

// A round that lowers the error by less than this fraction counts as no progress; two such
// rounds in a row end the body.
constexpr double kProgress = 0.02;

constexpr int kHeadSlot[kBodyCount] = {2, 0, 1, 3, 4, 5, 6, -1};

void FitPolynomials(BodySeries& series, int body, const Head& head,
                    const std::vector<Sample>& samples) {
  double damping = 1e-6;
  for (int n = 0; n < 12; ++n) RefineSeries(series, body, head, samples, damping);
}

// The Moon's mean elongation D from the program's lunar series (arcseconds), linear part.
void SetMoonSlot(Head& head) {
  head.a[7] = 1072261.307 * kRadPerArcsec;
  head.b[7] = (1296000.0 * 1236 + 1105601.328) * kRadPerArcsec;
}

void AddTerms(BodySeries& series, int body, const Head& head, const std::vector<Sample>& samples,
              const FitSettings& settings) {
  const BodyPlan& plan = kPlans[body];
  const std::vector<Candidate> candidates = CandidateArguments(body, head);
  double damping = 1e-6;
  double error = MaxGeocentricError(series, body, head, samples, -0.5, 0.5);
  int idleRounds = 0;
  while (error > plan.goalArcsec && idleRounds < 2 &&
         static_cast<int>(series.terms.size()) < plan.maxTerms) {
    const double before = error;
    for (const Candidate& c :
         BestCandidates(candidates, series, body, head, samples, plan.termsPerRound)) {
      Term term;
      term.m = c.m;
      term.mixed = c.mixed;
      series.terms.push_back(term);
    }
    RefineSeries(series, body, head, samples, damping);
    error = MaxGeocentricError(series, body, head, samples, -0.5, 0.5);
    idleRounds = error > before * (1 - kProgress) ? idleRounds + 1 : 0;
    if (settings.verbose) {
      const ComponentErrors c = MaxComponentErrors(series, body, head, samples, -0.5, 0.5);
      std::fprintf(stderr,
                   "body %d: %zu terms, max %.3f\" (1950-2050), %.3f\" (1900-2100); helio lon "
                   "%.3f\" lat %.3f\" r %.2fe-6 AU; damping %g\n",
                   body, series.terms.size(), error,
                   MaxGeocentricError(series, body, head, samples, -1, 1), c.longitude, c.latitude,
                   c.radius, damping);
    }
  }
  for (int n = 0; n < 2; ++n) RefineSeries(series, body, head, samples, damping);
}

}  // namespace

PlanetFile FitPlanetFile(const FitSettings& settings) {
  PlanetFile file;
  std::array<std::vector<Sample>, kBodyCount> samples;
  for (int body = 0; body < kBodyCount; ++body) {
    samples[body] = MakeSamples(body, kPlans[body].stepDays);
    file.bodies[body] = InitialSeries(body, samples[body]);
    if (kHeadSlot[body] >= 0) {
      file.head.a[kHeadSlot[body]] = file.bodies[body].L[0];
      file.head.b[kHeadSlot[body]] = file.bodies[body].L[1];
    }
  }
  SetMoonSlot(file.head);
  for (int body = 0; body < kBodyCount; ++body) {
    FitPolynomials(file.bodies[body], body, file.head, samples[body]);
    if (kHeadSlot[body] >= 0) {
      file.head.a[kHeadSlot[body]] = file.bodies[body].L[0];
      file.head.b[kHeadSlot[body]] = file.bodies[body].L[1];
    }
    if (settings.verbose) {
      std::fprintf(
          stderr, "body %d: elements only, max %.3f\"\n", body,
          MaxGeocentricError(file.bodies[body], body, file.head, samples[body], -0.5, 0.5));
    }
  }
  // Once the head is fixed, each body's terms depend on its own samples alone: one thread each,
  // which gives the same series as one after the other.
  std::vector<std::thread> fits;
  for (int body = 0; body < kBodyCount; ++body) {
    fits.emplace_back(
        [&, body] { AddTerms(file.bodies[body], body, file.head, samples[body], settings); });
  }
  for (std::thread& fit : fits) fit.join();
  return file;
}

}  // namespace skyrond::planet_fit
