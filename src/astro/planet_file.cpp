/*
 * Reads the planet file front to back in one pass, so the order of the read calls is the file's
 * layout and cannot be changed alone. The head pairs come first, then eight records, each opening
 * with the count that tells how many terms follow its polynomials. The finished series goes
 * through CheckPlanetSeries before it is returned, so a caller gets a checked series or an
 * exception.
 */
#include "astro/planet_file.h"

#include <string>

#include "astro/planet_series_check.h"
#include "data/ranged_number_item.h"
#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

// Bounds the count before ReadRecord reserves memory for it, so a damaged count cannot ask for a
// huge block.
constexpr int kMaxTermsPerRecord = 100000;
// LongitudePowers in orbits.cpp sizes its table for the same 99 and indexes it by the multiplier,
// so the two limits must change together.
constexpr int kMaxMultiplier = 99;  // the arguments are whole multiples of the mean longitudes
// The bodies of the series orbit between 0.3 AU (Mercury) and 30 AU (Neptune).
constexpr ValueRange kSemiMajorAxisRange{0.1f, 100};
constexpr const char* kRecordNames[8] = {"Earth",   "Mercury", "Venus",  "Mars",
                                         "Jupiter", "Saturn",  "Uranus", "Neptune"};

double ReadPrecise(TextItemReader& reader) {
  return reader.ReadPreciseNumberItem();
}

double ReadSingle(TextItemReader& reader) {
  return reader.ReadNumberItem();
}

void ReadPolynomial(TextItemReader& reader, double& c0, double& c1, double& c2) {
  c0 = ReadSingle(reader);
  c1 = ReadSingle(reader);
  c2 = ReadSingle(reader);
}

PlanetTerm ReadTerm(TextItemReader& reader, const std::string& of) {
  PlanetTerm term;
  for (double& m : term.multipliers) {
    m = ReadWholeNumberItem(reader, "a multiplier" + of, -kMaxMultiplier, kMaxMultiplier);
  }
  for (double& c : term.coefficients) c = ReadSingle(reader);
  return term;
}

PlanetRecord ReadRecord(TextItemReader& reader, int index) {
  const std::string of = std::string(" of the ") + kRecordNames[index] + " record";
  const int termCount = ReadWholeNumberItem(reader, "the term count" + of, 0, kMaxTermsPerRecord);
  PlanetRecord r;
  r.name = reader.ReadTextItem();
  r.a0 = ReadNumberItemWithin(reader, "the semi-major axis (AU)" + of, kSemiMajorAxisRange);
  r.L0 = ReadPrecise(reader);
  r.L1 = ReadPrecise(reader);
  r.L2 = ReadPrecise(reader);
  ReadPolynomial(reader, r.k0, r.k1, r.k2);
  ReadPolynomial(reader, r.h0, r.h1, r.h2);
  ReadPolynomial(reader, r.q0, r.q1, r.q2);
  ReadPolynomial(reader, r.p0, r.p1, r.p2);
  r.terms.reserve(termCount);
  for (int n = 0; n < termCount; ++n) {
    // Terms are numbered from 1 in messages: n = 0 of the first record gives "a multiplier of term
    // 1 of the Earth record".
    r.terms.push_back(ReadTerm(reader, " of term " + std::to_string(n + 1) + of));
  }
  return r;
}

}  // namespace

PlanetSeries ReadPlanetSeries(const std::string& path) {
  TextItemReader reader(path);
  PlanetSeries series;
  for (int k = 0; k < 8; ++k) {
    series.headA[k] = ReadPrecise(reader);
    series.headB[k] = ReadPrecise(reader);
  }
  for (int index = 0; index < 8; ++index) series.records[index] = ReadRecord(reader, index);
  series.loaded = true;
  // The raw contents go along because the check recognises the shipped file by its bytes.
  CheckPlanetSeries(series, path, reader.Contents());
  return series;
}

}  // namespace skyrond
