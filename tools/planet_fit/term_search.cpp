/*
 * Builds the list of arguments a body's series may use and ranks them against the current
 * residuals. Generation loops over small integer multipliers and passes nearly all combinations
 * through one filter for slow and repeated arguments. Ranking drops what the series already holds,
 * linearises the model once at the samples, then solves a separate 8 by 8 least-squares problem
 * per candidate. The series itself is not changed, so the caller has to add the chosen terms and
 * refit before ranking again.
 */
#include "term_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "least_squares.h"

namespace skyrond::planet_fit {

namespace {

constexpr int kMoonSlot = 7;
constexpr double kLongestPeriod = 3.0;  // centuries; longer arguments are left to the polynomials

// Head slot of each body's own mean longitude (Neptune has none).
constexpr int kOwnSlot[kBodyCount] = {2, 0, 1, 3, 4, 5, 6, -1};

double Rate(const std::array<int, 8>& m, const Head& head) {
  double rate = 0;
  for (int j = 0; j < 8; ++j) rate += m[j] * head.b[j];
  return rate;
}

bool Accept(const std::array<int, 8>& m, const Head& head, std::vector<Candidate>& out) {
  const double rate = std::fabs(Rate(m, head));
  // The limit is 2 pi / 3, about 2.09 radians per century. An all-zero argument has rate 0 and is
  // rejected here too.
  if (rate < 2 * M_PI / kLongestPeriod) return false;
  for (const Candidate& c : out) {
    if (c.m == m) return false;
  }
  out.push_back({m, false});
  return true;
}

// Two-body arguments i * own + j * perturber, j > 0.
void AddPairs(int own, int other, int maxOwn, int maxOther, int maxSum, const Head& head,
              std::vector<Candidate>& out) {
  // j stays positive because negating every multiplier only flips the sign of the sine, so the
  // mirrored argument would add nothing new.
  for (int j = 1; j <= maxOther; ++j) {
    for (int i = -maxOwn; i <= maxOwn; ++i) {
      // With maxSum = 15, i = -10 passes with j = 5 but not with j = 6.
      if (std::abs(i) + j > maxSum) continue;
      std::array<int, 8> m{};
      // For Neptune own is -1, which must never index m; only i = 0 goes through, leaving plain
      // multiples of the other body's longitude.
      if (own >= 0)
        m[own] = i;
      else if (i != 0)
        continue;
      m[other] = j;
      Accept(m, head, out);
    }
  }
}

// Three-body arguments among Jupiter, Saturn and Uranus.
void AddOuterTriples(int maxEach, const Head& head, std::vector<Candidate>& out) {
  for (int j = 1; j <= maxEach; ++j) {
    for (int s = -maxEach; s <= maxEach; ++s) {
      for (int u = -maxEach; u <= maxEach; ++u) {
        if (s == 0 || u == 0) continue;
        std::array<int, 8> m{};
        m[4] = j;
        m[5] = s;
        m[6] = u;
        Accept(m, head, out);
      }
    }
  }
}

}  // namespace

std::vector<Candidate> CandidateArguments(int body, const Head& head) {
  std::vector<Candidate> out;
  const int own = kOwnSlot[body];
  // Stops before the Moon's slot, which is paired with Earth alone and with tighter limits.
  for (int other = 0; other < kMoonSlot; ++other) {
    if (other == own) continue;
    AddPairs(own, other, 10, 10, 15, head, out);
  }
  if (body == kEarth) AddPairs(own, kMoonSlot, 2, 2, 3, head, out);
  if (body >= kJupiter) AddOuterTriples(4, head, out);
  // The great inequality 2 lambda_5 - 5 lambda_6 (about 900 years) for Jupiter and Saturn.
  if (body == kJupiter || body == kSaturn) {
    std::array<int, 8> m{};
    m[4] = 2;
    m[5] = -5;
    // Added directly because Accept would refuse it: a period of about 9 centuries is a rate near
    // 0.7, below the limit.
    out.push_back({m, false});
  }
  return out;
}

std::vector<Candidate> BestCandidates(const std::vector<Candidate>& candidates,
                                      const BodySeries& series, int body, const Head& head,
                                      const std::vector<Sample>& samples, int count) {
  std::vector<Candidate> offered;
  for (const Candidate& c : candidates) {
    bool periodicPresent = false, mixedPresent = false;
    for (const Term& t : series.terms) {
      if (t.m != c.m) continue;
      (t.mixed ? mixedPresent : periodicPresent) = true;
    }
    // An argument is offered first as periodic, then as mixed once the periodic term is present,
    // and not at all when the series has both.
    if (!periodicPresent)
      offered.push_back({c.m, false});
    else if (!mixedPresent)
      offered.push_back({c.m, true});
  }
  // Computed once for all candidates and read in step with samples, entry n for sample n. Every
  // score is therefore measured from the same starting residual.
  const std::vector<Linearisation> lin = Linearise(series, body, head, samples);
  const double unit = TermUnit(body);
  std::vector<std::pair<double, int>> scores;
  for (size_t k = 0; k < offered.size(); ++k) {
    Term probe;
    probe.m = offered[k].m;
    double h[8][8] = {}, g[8] = {};
    for (size_t n = 0; n < samples.size(); ++n) {
      const double t = samples[n].t;
      const double arg = TermArgument(probe, head, t);
      // Must match the scaling in EvaluateElements, so that the solved unknowns are in the same
      // units as Term::c.
      const double f = (offered[k].mixed ? t : 1) * unit;
      const double u[2] = {f * std::sin(arg), f * std::cos(arg)};
      const Linearisation& l = lin[n];
      for (int i = 0; i < 8; ++i) {
        // Unknown i has the layout of Term::c: i / 2 is the element and i % 2 picks sine or
        // cosine, so i = 5 is the cosine coefficient of k.
        g[i] += u[i % 2] * l.v[i / 2];
        for (int j = i; j < 8; ++j) h[i][j] += u[i % 2] * u[j % 2] * l.m[i / 2][j / 2];
      }
    }
    NormalEquations eq(8);
    for (int i = 0; i < 8; ++i) {
      eq.rhs[i] = g[i];
      // Just the upper triangle is accumulated and copied, row by row.
      for (int j = i; j < 8; ++j) eq.matrix[i * 8 + j] = h[i][j];
    }
    const std::vector<double> x = SolveNormalEquations(eq, 1e-9);
    double gain = 0;
    // For a least-squares solution, x times g is the drop in the squared residual: with one
    // unknown, h = 4 and g = 2 give x = 0.5 and a gain of 1. An empty solution keeps gain 0 and
    // ranks accordingly.
    for (int i = 0; i < 8 && !x.empty(); ++i) gain += x[i] * g[i];
    scores.push_back({gain, static_cast<int>(k)});
  }
  // Largest gain first; equal gains fall back to the offered order, since std::sort alone does not
  // keep it.
  std::sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
    return a.first > b.first || (a.first == b.first && a.second < b.second);
  });
  std::vector<Candidate> best;
  for (int k = 0; k < count && k < static_cast<int>(scores.size()); ++k) {
    best.push_back(offered[scores[k].second]);
  }
  return best;
}

}  // namespace skyrond::planet_fit
