#include "astro/planet_file.h"

#include <charconv>
#include <string>
#include <string_view>

#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

constexpr int kMaxTermsPerRecord = 100000;

// The double-precision fields: the item's leading decimal number (blanks skipped, optional
// sign, digits with an optional point, optional exponent E or D) with all its digits; a text
// that is not a number gives 0, as for every number item.
double ReadPreciseNumber(TextItemReader& reader) {
  const std::string item = reader.ReadTextItem();
  std::size_t i = item.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  std::string text;
  if (item[i] == '+' || item[i] == '-') text += item[i++];
  auto takeDigits = [&] {
    while (i < item.size() && item[i] >= '0' && item[i] <= '9') text += item[i++];
  };
  takeDigits();
  if (i < item.size() && item[i] == '.') {
    text += item[i++];
    takeDigits();
  }
  const std::size_t mantissaEnd = text.size();
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    text += 'e';
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) text += item[i++];
    const std::size_t digitsStart = text.size();
    takeDigits();
    if (text.size() == digitsStart) text.resize(mantissaEnd);
  }
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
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
  r.L0 = ReadPreciseNumber(reader);
  r.L1 = ReadPreciseNumber(reader);
  r.L2 = ReadPreciseNumber(reader);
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
    series.headA[k] = ReadPreciseNumber(reader);
    series.headB[k] = ReadPreciseNumber(reader);
  }
  for (PlanetRecord& record : series.records) record = ReadRecord(reader);
  series.loaded = true;
  s.planetSeries = std::move(series);
}

void EnsurePlanetSeries(ProgramState& s) {
  if (!s.planetSeries.loaded) LoadPlanetSeries(s);
}

}  // namespace skyrond
