// Choice of the periodic terms: candidate arguments (integer combinations of the head's mean
// longitudes that couple a body with its main perturbers) scored by how much of the remaining
// residual each would remove on its own; the best are added a few at a time.
#pragma once

#include <vector>

#include "body_fit.h"
#include "series_model.h"

namespace skyrond::planet_fit {

struct Candidate {
  std::array<int, 8> m{};
  bool mixed = false;
};

// Head slots: 1 Mercury, 2 Venus, 3 Earth, 4 Mars, 5 Jupiter, 6 Saturn, 7 Uranus and 8 the
// Moon's mean elongation (at indices 0..7).
std::vector<Candidate> CandidateArguments(int body, const Head& head);

// The `count` candidates (not yet in `series`) whose terms would lower the weighted residual
// most; mixed candidates are offered only for arguments already in the series.
std::vector<Candidate> BestCandidates(const std::vector<Candidate>& candidates,
                                      const BodySeries& series, int body, const Head& head,
                                      const std::vector<Sample>& samples, int count);

}  // namespace skyrond::planet_fit
