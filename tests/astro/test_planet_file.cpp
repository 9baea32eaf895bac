// The planet file: the committed series loads whole, reading errors name the file and the item,
// and the evaluation rules of a record (no terms, periodic and mixed terms, the Earth's record).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planet_series_check.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro_state.h"
#include "core/data_error.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// The file is opened in binary so that line ends reach the size and CRC-32 check unaltered. A file
// that cannot be opened gives an empty string here and no error of its own.
std::string CommittedText() {
  std::ifstream in(testing::DataFolder() + "planet.dat", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream is destroyed at the end of its statement, so the text is flushed and the
// file closed before a test reads it. The name is appended without a separator, so the folder must
// end in one.
std::string FolderWith(const std::string& planetText) {
  const std::string folder = testing::MakeTempFolder();
  std::ofstream(folder + "planet.dat", std::ios::binary) << planetText;
  return folder;
}

TEST(PlanetFile, CommittedSeriesLoads) {
  auto s = testing::MakeAstroState();
  s->planetSeries = ReadPlanetSeries(s->dataFolder + kPlanetFile);
  const PlanetSeries& p = s->planetSeries;
  // A fatal check: the comparisons below mean nothing if the series did not load.
  ASSERT_TRUE(p.loaded);
  const char* names[8] = {"Earth",   "Mercury", "Venus",  "Mars",
                          "Jupiter", "Saturn",  "Uranus", "Neptune"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(p.records[i].name, names[i]);
    EXPECT_GT(p.records[i].terms.size(), 0u) << names[i];
  }
  // Head pairs 5 and 6: the mean motions of Jupiter and Saturn, radians per century.
  EXPECT_NEAR(p.headB[4], 2 * M_PI * 100 / 11.862, 0.05);
  EXPECT_NEAR(p.headB[5], 2 * M_PI * 100 / 29.457, 0.05);
  EXPECT_NEAR(p.records[0].a0, 1, 1e-4);
}

// The first head value must equal the double parsed from the text exactly, and must differ from
// its float rounding. The second check shows that the first could detect a pass through single
// precision; it needs a first value that a float cannot hold exactly.
TEST(PlanetFile, DoublePrecisionFieldsKeepTheirDigits) {
  auto s = testing::MakeAstroState();
  s->planetSeries = ReadPlanetSeries(s->dataFolder + kPlanetFile);
  const std::string text = CommittedText();
  const double firstHeadA = std::stod(text.substr(0, text.find(',')));
  EXPECT_EQ(s->planetSeries.headA[0], firstHeadA);
  EXPECT_NE(s->planetSeries.headA[0], static_cast<float>(firstHeadA));
}

TEST(PlanetFile, MissingFileNamesIt) {
  auto s = testing::MakeAstroState();
  s->dataFolder = testing::MakeTempFolder();
  try {
    s->planetSeries = ReadPlanetSeries(s->dataFolder + kPlanetFile);
    FAIL() << "no error";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("planet.dat"), std::string::npos) << e.what();
  }
}

// The pointer `text` decides the case, not `keepBytes`: an empty string is written as an empty
// file, and nullptr takes the first `keepBytes` bytes of the committed file. The head is 8 pairs,
// items 1 to 16, so the first record's term count is item 17.
struct BrokenCase {
  const char* what;
  std::size_t keepBytes;  // of the committed file; 0: the text below
  const char* text;
  const char* message;
};

const BrokenCase kBroken[] = {
    {"empty file", 0, "", "item 1: the file ends early"},
    {"only the head", 0, "1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n",
     "item 17: the file ends early"},
    {"negative term count", 0, "1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n1,2\n-3,\"Earth\"\n",
     "item 17: the term count of the Earth record is -3"},
    {"cut inside a term", 2000, nullptr, "the file ends early"},
};

TEST(PlanetFile, BrokenFilesNameTheItem) {
  const std::string committed = CommittedText();
  for (const BrokenCase& c : kBroken) {
    auto s = testing::MakeAstroState();
    s->dataFolder = FolderWith(c.text ? c.text : committed.substr(0, c.keepBytes));
    try {
      ReadPlanetSeries(s->dataFolder + kPlanetFile);
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("planet.dat: item"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

// The committed file with its first `from` replaced by `to`.
std::string CommittedWith(const std::string& from, const std::string& to) {
  // Just the first match is replaced, so `from` must be long enough to hit the intended record
  // first. If it is absent, the failure naming it is recorded before replace() throws
  // std::out_of_range for npos.
  std::string text = CommittedText();
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << from << " is not in planet.dat";
  return text.replace(at, from.size(), to);
}

// The line ends in `from` and `to` pin a value that fills its own line. Items count on from the
// head: 17 is the term count, 18 the name and 19 a0.
struct ValueCase {
  const char* what;
  const char* from;
  const char* to;
  const char* message;
};

// Items that are no number or out of their meaning name the item; a series that reads but gives
// no usable Sun is refused when it is evaluated. The Earth record begins "84,"Earth"", then a0.
const ValueCase kBadValues[] = {
    {"a word for a0", "\n1.000003529\n", "\nabc\n", "item 19: \"abc\" is not a number"},
    {"a0 of 0", "\n1.000003529\n", "\n0\n",
     "item 19: the semi-major axis (AU) of the Earth record is 0, not within .1..100"},
    {"a multiplier of 1.5", "0,0,0,0,0,0,0,1,-24.51", "0,0,0,0,0,0,0,1.5,-24.51",
     "item 42: a multiplier of term 1 of the Earth record is 1.5, not one of -99..99"},
    {"the Earth at 0.5 AU", "\n1.000003529\n", "\n0.5\n", "the series puts the Earth .49"},
    {"an eccentricity of 3", "-0.0037406565,", "3,", "the series gives the Earth no finite orbit"},
    // Only the full check of a file other than the shipped one evaluates Mars.
    {"Mars's eccentricity of 3", "\n0.0853682911,", "\n3,",
     "the series gives Mars no finite orbit"},
};

// Each message must begin with the full path of the file. Unlike the broken files above, an item
// number is not required of all cases, because a series refused on evaluation has no single item
// to blame.
TEST(PlanetFile, ValuesOutOfTheirMeaningAreRefused) {
  for (const ValueCase& c : kBadValues) {
    auto s = testing::MakeAstroState();
    s->dataFolder = FolderWith(CommittedWith(c.from, c.to));
    try {
      ReadPlanetSeries(s->dataFolder + kPlanetFile);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.find(s->dataFolder + "planet.dat: "), 0u) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

// The check knows the shipped file by its size and CRC-32: the committed skd/planet.dat (when
// tools/planet_fit writes another, the check's figures follow it), and no file of other bytes.
TEST(PlanetFile, TheShippedFileIsKnownByItsBytes) {
  const std::string committed = CommittedText();
  EXPECT_TRUE(IsShippedPlanetFile(committed));
  std::string changed = committed;
  // One digit is exchanged for another, so the size stays the same and the CRC-32 has to tell the
  // files apart; the added line end below changes the size.
  changed[changed.find('7')] = '8';
  EXPECT_FALSE(IsShippedPlanetFile(changed));
  EXPECT_FALSE(IsShippedPlanetFile(committed + "\n"));
  EXPECT_FALSE(IsShippedPlanetFile(""));
}

// The mark stands directly before the first head number, so comparing the head shows that this
// number still parses; a0 shows that the items after the head have not shifted.
TEST(PlanetFile, ALeadingByteOrderMarkIsSkipped) {
  auto s = testing::MakeAstroState();
  s->dataFolder = FolderWith("\xEF\xBB\xBF" + CommittedText());
  s->planetSeries = ReadPlanetSeries(s->dataFolder + kPlanetFile);
  auto committed = testing::MakeAstroState();
  committed->planetSeries = ReadPlanetSeries(committed->dataFolder + kPlanetFile);
  EXPECT_EQ(s->planetSeries.headA, committed->planetSeries.headA);
  EXPECT_EQ(s->planetSeries.records[0].a0, committed->planetSeries.records[0].a0);
}

// A state with a one-record series in memory (record `index`) and T set.
std::unique_ptr<ProgramState> SingleRecord(int index, const PlanetRecord& record, double t) {
  // The series is filled by hand, and records other than `index` keep what MakeAstroState gave
  // them. T must be set before EvaluateHead, which prepares the mean longitudes that the terms'
  // arguments use. The head values differ from pair to pair, so a wrong index changes the result.
  auto s = testing::MakeAstroState();
  s->planetSeries.loaded = true;
  s->planetSeries.records[index] = record;
  for (int k = 0; k < 8; ++k) {
    s->planetSeries.headA[k] = 0.3 * (k + 1);
    s->planetSeries.headB[k] = 10.0 * (k + 1);
  }
  s->astroTime.centuries = t;
  EvaluateHead(*s);
  return s;
}

// An orbit close to that of Mars: e is hypot(0.085, 0.038) = 0.093 at T = 0, and L1 gives a period
// of 628.32 / 334.06 = 1.88 years. Fields not set here keep their defaults, and the record has no
// terms.
PlanetRecord MarsLikeRecord() {
  PlanetRecord r;
  r.name = "test";
  r.a0 = 1.5;
  r.L0 = 6.2;
  r.L1 = 334.06;
  r.L2 = 0.0001;
  r.k0 = 0.085;
  r.k1 = 0.0004;
  r.h0 = -0.038;
  r.h1 = 0.0005;
  r.q0 = 0.0105;
  r.p0 = 0.0123;
  return r;
}

TEST(EvaluateRecord, NoTermsGiveThePolynomialElements) {
  const double t = 0.37;
  auto s = SingleRecord(3, MarsLikeRecord(), t);
  const OrbitElements el = EvaluateRecord(*s, 3);
  // k and h are e times the cosine and sine of the perihelion's longitude, so hypot gives e and
  // atan2 the angle. At T = 0.37 they are 0.08515 and -0.03782, and e is 0.0932.
  const double k = 0.085 + 0.0004 * t, h = -0.038 + 0.0005 * t;
  EXPECT_NEAR(el.a, 1.5, 1e-6);
  EXPECT_NEAR(el.e, std::hypot(k, h), 1e-7);
  EXPECT_NEAR(el.perihelion, std::atan2(h, k), 1e-6);
  EXPECT_NEAR(el.i, 2 * std::asin(std::hypot(0.0105, 0.0123)), 1e-6);
  EXPECT_NEAR(el.node, std::atan2(0.0123, 0.0105), 1e-6);
  const double lambda = 6.2 + 334.06 * t + 0.0001 * t * t;
  // The mean anomaly is the mean longitude less the perihelion's. The longitude is about 129.8
  // radians here, over 20 turns, so the difference is taken modulo a turn.
  EXPECT_NEAR(std::remainder(el.meanAnomaly - (lambda - std::atan2(h, k)), 2 * M_PI), 0, 1e-5);
}

// A term with sl = 12 is periodic; with sl = 12.5 it is mixed (everything times T).
TEST(EvaluateRecord, PeriodicAndMixedTerms) {
  const double t = 0.5;
  for (double sl : {12.0, 12.5}) {
    PlanetRecord r = MarsLikeRecord();
    PlanetTerm term;
    term.multipliers = {0, 0, 2, -1, 0, 0, 0, 0};
    // The first coefficient moves a and the third, sl, the mean longitude, both with the sine. The
    // zeros leave e and the perihelion alone, so the whole change of the mean anomaly comes from
    // sl.
    term.coefficients = {300, 0, sl, 0, 0, 0, 0, 0};
    r.terms.push_back(term);
    auto withTerm = SingleRecord(3, r, t);
    auto without = SingleRecord(3, MarsLikeRecord(), t);
    // Multipliers count from 0 but the mean longitudes from 1: the multiplier at index 2 belongs
    // to entry 3.
    const double arg =
        2 * withTerm->planets.meanLongitudes[3] - withTerm->planets.meanLongitudes[4];
    // Coefficients are in units of 1e-7. For sl = 12 the amplitude in a is 3e-5; for 12.5 the
    // factor T = 0.5 halves it to 1.5e-5, while sl still counts as 12.5 in the longitude.
    const double f = (sl == 12.0 ? 1 : t) * 1e-07;
    const OrbitElements a = EvaluateRecord(*withTerm, 3), b = EvaluateRecord(*without, 3);
    EXPECT_NEAR(a.a - b.a, 300 * f * std::sin(arg), 1e-7) << sl;
    EXPECT_NEAR(std::remainder(a.meanAnomaly - b.meanAnomaly, 2 * M_PI), sl * f * std::sin(arg),
                2e-7)
        << sl;
  }
}

// The fraction in sl = 3000.5 makes the term mixed. At T = 0 it must add exactly nothing, hence
// EXPECT_EQ; the nonzero coefficients would expose one that is not multiplied by T.
TEST(EvaluateRecord, MixedTermsVanishAtTheEpoch) {
  PlanetRecord r = MarsLikeRecord();
  PlanetTerm term;
  term.multipliers = {1, 0, -3, 2, 0, 0, 0, 0};
  term.coefficients = {5000, -4000, 3000.5, 2000, 1000, -900, 800, 700};
  r.terms.push_back(term);
  auto withTerm = SingleRecord(3, r, 0);
  auto without = SingleRecord(3, MarsLikeRecord(), 0);
  const OrbitElements a = EvaluateRecord(*withTerm, 3), b = EvaluateRecord(*without, 3);
  EXPECT_EQ(a.a, b.a);
  EXPECT_EQ(a.e, b.e);
  EXPECT_EQ(a.perihelion, b.perihelion);
  EXPECT_EQ(a.meanAnomaly, b.meanAnomaly);
}

TEST(OrbitPosition, EarthRecordSeenFromTheSun) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2007, 8, 12, 21);
  ComputeSun(*s, true);
  // With the Earth moved to the origin, OrbitPosition gives the Earth as seen from the Sun, the
  // opposite of the Sun's direction from the Earth. This must follow ComputeSun, which sets the
  // Earth's position.
  s->sunMoon.earthX = s->sunMoon.earthY = s->sunMoon.earthZ = 0;
  const OrbitPoint o = OrbitPosition(*s, EvaluateRecord(*s, 0));
  EXPECT_FLOAT_EQ(o.distance, o.r);
  // No whole turns are removed, so the date matters: in August the Sun's right ascension is near
  // 2.48 and o.ra near -0.66.
  EXPECT_FLOAT_EQ(s->sunMoon.sunRA, kPi + o.ra);
  EXPECT_FLOAT_EQ(s->sunMoon.sunDec, -o.dec);
  EXPECT_FLOAT_EQ(s->sunMoon.sunDistance, o.r);
}

TEST(ComputePlanets, DistancesAndTheEarthEntry) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2007, 8, 12, 21);
  ComputeSun(*s, false);
  ComputePlanets(*s);
  const PlanetState& p = s->planets;
  EXPECT_FLOAT_EQ(p.geoDistance[0], p.helioDistance[0]);
  // In record order, the Earth first and then Mercury outward.
  const float semiMajor[8] = {1, 0.387f, 0.723f, 1.524f, 5.203f, 9.537f, 19.19f, 30.07f};
  const float eccentricity[8] = {0.017f, 0.206f, 0.007f, 0.093f, 0.049f, 0.057f, 0.047f, 0.009f};
  for (int i = 0; i < 8; ++i) {
    // The distance from the Sun stays within a(1 - e) and a(1 + e), with 1% of a to spare: for
    // Mercury 0.387 ± 0.084 AU.
    EXPECT_NEAR(p.helioDistance[i], semiMajor[i], semiMajor[i] * (eccentricity[i] + 0.01)) << i;
    // The triangle inequality: a planet is no further from the Earth than by way of the Sun.
    EXPECT_LE(p.geoDistance[i], p.helioDistance[i] + p.helioDistance[0] + 1e-5) << i;
  }
  // One longitude is in radians and the other in degrees; the remainder keeps 359.995 and 0.005
  // degrees 0.01 apart.
  EXPECT_NEAR(std::remainder(
                  s->sunMoon.sunEclipticLongitude * 180 / M_PI - s->sunMoon.solarLongitude, 360.0),
              0, 0.02);
}

}  // namespace
}  // namespace skyrond
