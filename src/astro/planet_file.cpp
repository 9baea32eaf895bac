#include "astro/planet_file.h"

#include <string>

#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

constexpr int kMaxTermsPerRecord = 100000;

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

PlanetTerm ReadTerm(TextItemReader& reader) {
  PlanetTerm term;
  for (double& m : term.multipliers) m = ReadSingle(reader);
  for (double& c : term.coefficients) c = ReadSingle(reader);
  return term;
}

PlanetRecord ReadRecord(TextItemReader& reader) {
  const int termCount = ReadWholeNumberItem(reader, "the term count", 0, kMaxTermsPerRecord);
  PlanetRecord r;
  r.name = reader.ReadTextItem();
  r.a0 = ReadSingle(reader);
  r.L0 = ReadPrecise(reader);
  r.L1 = ReadPrecise(reader);
  r.L2 = ReadPrecise(reader);
  ReadPolynomial(reader, r.k0, r.k1, r.k2);
  ReadPolynomial(reader, r.h0, r.h1, r.h2);
  ReadPolynomial(reader, r.q0, r.q1, r.q2);
  ReadPolynomial(reader, r.p0, r.p1, r.p2);
  r.terms.reserve(termCount);
  for (int n = 0; n < termCount; ++n) r.terms.push_back(ReadTerm(reader));
  return r;
}

}  // namespace

void LoadPlanetSeries(ProgramState& s) {
  TextItemReader reader(s.dataFolder + "planet.dat");
  PlanetSeries series;
  for (int k = 0; k < 8; ++k) {
    series.headA[k] = ReadPrecise(reader);
    series.headB[k] = ReadPrecise(reader);
  }
  for (PlanetRecord& record : series.records) record = ReadRecord(reader);
  series.loaded = true;
  s.planetSeries = std::move(series);
}

void EnsurePlanetSeries(ProgramState& s) {
  if (!s.planetSeries.loaded) LoadPlanetSeries(s);
}

}  // namespace skyrond
