// The committed sky files of skd/, read with the program's own readers: facts an observer would
// notice on the chart (Sirius where it belongs, every constellation closed around its own name,
// the Milky Way filled only where it is bright, the LM areas on their stars).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/record_file.h"
#include "data/reference_files.h"
#include "test_paths.h"

namespace skyrond {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

std::string SkdFile(const std::string& name) {
  return testing::DataFolder() + name;
}

// ---- Small sphere helpers ----

struct Vec {
  double x = 0, y = 0, z = 0;
};

Vec UnitVector(double ra, double dec) {
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}
double Dot(const Vec& a, const Vec& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Scaled(const Vec& a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
Vec Normalised(const Vec& a) {
  return Scaled(a, 1.0 / std::sqrt(Dot(a, a)));
}
double AngleDeg(const Vec& a, const Vec& b) {
  return std::atan2(std::sqrt(Dot(Cross(a, b), Cross(a, b))), Dot(a, b)) / kDeg;
}

// Angular distance (degrees) from p to the great-circle arc a-b.
double DistanceToArcDeg(const Vec& p, const Vec& a, const Vec& b) {
  const Vec n = Cross(a, b);
  const double length = std::sqrt(Dot(n, n));
  const double ends = std::min(AngleDeg(p, a), AngleDeg(p, b));
  if (length < 1e-12) return ends;
  const Vec unit = Scaled(n, 1.0 / length);
  if (Dot(Cross(a, p), unit) >= 0 && Dot(Cross(p, b), unit) >= 0) {
    return std::asin(std::min(1.0, std::abs(Dot(p, unit)))) / kDeg;
  }
  return ends;
}

// Whether the arcs p-q and a-b cross; a crossing at a shared end point counts on one side only.
bool ArcsCross(const Vec& p, const Vec& q, const Vec& a, const Vec& b) {
  const Vec n1 = Cross(p, q);
  const Vec n2 = Cross(a, b);
  if ((Dot(n1, a) > 0) == (Dot(n1, b) > 0)) return false;
  if ((Dot(n2, p) > 0) == (Dot(n2, q) > 0)) return false;
  Vec x = Normalised(Cross(n1, n2));
  if (Dot(x, Vec{a.x + b.x, a.y + b.y, a.z + b.z}) < 0) x = Scaled(x, -1);
  return Dot(Cross(p, x), n1) > 0 && Dot(Cross(x, q), n1) > 0;
}

// The chart's first-order precession of boundary points, B1875 -> J2000 (radians), solved for
// the B1875 point: the position at which a J2000 point appears among the drawn boundaries.
std::pair<double, double> ToB1875(double ra, double dec) {
  const double n = 1.25 * 0.009717;
  const double m = 1.25 * 0.022361;
  double ra0 = ra, dec0 = dec;
  for (int k = 0; k < 100; ++k) {
    ra0 = ra - m - std::tan(dec0) * n * std::sin(ra0);
    dec0 = dec - n * std::cos(ra0);
  }
  ra0 = std::fmod(ra0, 2 * kPi);
  return {ra0 < 0 ? ra0 + 2 * kPi : ra0, dec0};
}

// ---- The star catalogue ----

// A record of the star catalogue with its text fields, which the program itself does not keep.
struct CatalogueStar {
  float ra = 0, dec = 0, magnitude = 0;
  std::string text;  // the 40 bytes of text fields
};

struct Catalogue {
  std::vector<CatalogueStar> records;  // records[k] is record k + 1
  std::array<StarZone, kStarZoneCount + 1> zones;
};

const Catalogue& LoadCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    c.zones = ReadStarZoneIndex(SkdFile("ki.dat"));
    const std::vector<StarRecord> stars = ReadStarCatalogue(SkdFile("katalog.dat"), c.zones);
    const RecordFile file(SkdFile("katalog.dat"), kStarRecordLength);
    for (std::size_t k = 0; k < stars.size(); ++k) {
      c.records.push_back(
          {stars[k].ra, stars[k].dec, stars[k].magnitude, file.Read(k + 1).TextAt(12, 40)});
    }
    return c;
  }();
  return catalogue;
}

// Text fields of a record: Bayer code, constellation, Bayer index, Flamsteed number, HIP, name.
std::string BayerCode(const CatalogueStar& r) {
  return r.text.substr(0, 2);
}
std::string Constellation(const CatalogueStar& r) {
  return r.text.substr(2, 3);
}
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
std::string Flamsteed(const CatalogueStar& r) {
  return Trimmed(r.text.substr(9, 3));
}
std::string ProperName(const CatalogueStar& r) {
  return Trimmed(r.text.substr(20, 20));
}

int ZoneOf(double ra, double dec) {
  const int band = std::clamp(static_cast<int>(std::floor((dec / kDeg + 90.0) / 20.0)), 0, 8);
  const int cell = std::clamp(static_cast<int>(std::floor(ra / kDeg / 20.0)), 0, 17);
  return band * 18 + cell + 1;
}

int ZoneOfRecord(const Catalogue& c, int record) {
  for (int z = 1; z <= kStarZoneCount; ++z) {
    if (record >= c.zones[z].firstRecord &&
        record < c.zones[z].firstRecord + c.zones[z].recordCount) {
      return z;
    }
  }
  return 0;
}

TEST(SkyDataStars, TheBrightestRecordIsSirius) {
  const Catalogue& c = LoadCatalogue();
  const auto brightest = std::min_element(
      c.records.begin(), c.records.end(),
      [](const CatalogueStar& a, const CatalogueStar& b) { return a.magnitude < b.magnitude; });
  EXPECT_NEAR(brightest->ra / kDeg, 101.29, 0.01);
  EXPECT_NEAR(brightest->dec / kDeg, -16.72, 0.01);
  EXPECT_NEAR(brightest->magnitude, -1.44, 0.02);
  EXPECT_EQ(ProperName(*brightest), "Sirius");
  EXPECT_EQ(BayerCode(*brightest) + Constellation(*brightest), "01CMa");
}

TEST(SkyDataStars, PolarisIsInTheTopDeclinationBand) {
  const Catalogue& c = LoadCatalogue();
  const auto polaris = std::find_if(c.records.begin(), c.records.end(), [](const CatalogueStar& r) {
    return ProperName(r) == "Polaris";
  });
  ASSERT_NE(polaris, c.records.end());
  const int zone = ZoneOfRecord(c, static_cast<int>(polaris - c.records.begin()) + 1);
  EXPECT_EQ((zone - 1) / 18, 8);
  EXPECT_NEAR(polaris->dec / kDeg, 89.26, 0.01);
}

TEST(SkyDataStars, EveryZoneHoldsOnlyItsOwnStarsBrightestFirst) {
  const Catalogue& c = LoadCatalogue();
  int next = 1;
  for (int z = 1; z <= kStarZoneCount; ++z) {
    ASSERT_EQ(c.zones[z].firstRecord, next) << "zone " << z;
    for (int k = 0; k < c.zones[z].recordCount; ++k) {
      const CatalogueStar& r = c.records[next - 1 + k];
      EXPECT_EQ(ZoneOf(r.ra, r.dec), z) << "record " << next + k;
      if (k > 0) {
        EXPECT_LE(c.records[next - 2 + k].magnitude, r.magnitude) << "record " << next + k;
      }
    }
    next += c.zones[z].recordCount;
  }
  EXPECT_EQ(next - 1, static_cast<int>(c.records.size()));
  EXPECT_GT(c.records.size(), 40000u);
}

// ---- Boundaries: the B1875 map rebuilt from the pieces ----

constexpr double kSecondsPerRadian = 86400.0 / (2 * kPi);
constexpr double kArcminPerRadian = 60.0 / kDeg;

struct Piece {
  int fixed = 0, from = 0, to = 0;  // seconds of time (ra) and arcminutes (dec)
};

// A value that lies on the B1875 grid of the boundaries, in whole units; fails when it does not.
int OnGrid(float radians, double unitsPerRadian, int entry) {
  const double units = radians * unitsPerRadian;
  EXPECT_NEAR(units, std::round(units), 0.05) << "entry " << entry;
  return static_cast<int>(std::lround(units));
}

struct BoundaryPieces {
  std::vector<Piece> parallels;  // fixed = dec, from/to = ra
  std::vector<Piece> meridians;  // fixed = ra, from/to = dec
};

BoundaryPieces LoadBoundaryPieces() {
  const auto table = ReadBoundarySegments(SkdFile("hranice.dat"));
  BoundaryPieces pieces;
  for (int i = 1; i <= kBoundarySegmentCount; ++i) {
    const BoundarySegment& s = table[i];
    if (s.b > s.c) continue;  // padding
    if (i <= 726 && i % 2 == 1) {
      pieces.parallels.push_back({OnGrid(s.a, kArcminPerRadian, i),
                                  OnGrid(s.b, kSecondsPerRadian, i),
                                  OnGrid(s.c, kSecondsPerRadian, i)});
    } else {
      pieces.meridians.push_back({OnGrid(s.a, kSecondsPerRadian, i) % 86400,
                                  OnGrid(s.b, kArcminPerRadian, i),
                                  OnGrid(s.c, kArcminPerRadian, i)});
    }
  }
  return pieces;
}

// Cells between the boundary lines, walls where pieces lie, and the regions the walls enclose.
class BoundaryMap {
 public:
  explicit BoundaryMap(const BoundaryPieces& pieces) {
    std::set<int> ras{0, 86400}, decs{-5400, 5400};
    for (const Piece& p : pieces.parallels) {
      decs.insert(p.fixed);
      ras.insert(p.from);
      ras.insert(p.to);
    }
    for (const Piece& p : pieces.meridians) {
      ras.insert(p.fixed);
      decs.insert(p.from);
      decs.insert(p.to);
    }
    ras_.assign(ras.begin(), ras.end());
    decs_.assign(decs.begin(), decs.end());
    columns_ = static_cast<int>(ras_.size()) - 1;
    rows_ = static_cast<int>(decs_.size()) - 1;
    eastWall_.assign(columns_ * rows_, 0);
    northWall_.assign(columns_ * rows_, 0);
    for (const Piece& p : pieces.meridians) AddMeridian(p);
    for (const Piece& p : pieces.parallels) AddParallel(p);
    FindRegions();
  }

  int duplicateWalls() const { return duplicates_; }
  int regionCount() const { return regions_; }

  // The region of a B1875 point (seconds of time, arcminutes).
  int RegionAt(double ra, double dec) const {
    const int i = Index(ras_, ra), j = Index(decs_, dec);
    return region_[Cell(i, j)];
  }

  // Walls with the same region on both sides: edges that separate nothing.
  int InnerWalls() const {
    int count = 0;
    for (int i = 0; i < columns_; ++i) {
      for (int j = 0; j < rows_; ++j) {
        if (eastWall_[Cell(i, j)] && region_[Cell(i, j)] == region_[Cell((i + 1) % columns_, j)]) {
          ++count;
        }
        if (northWall_[Cell(i, j)] && region_[Cell(i, j)] == region_[Cell(i, j + 1)]) ++count;
      }
    }
    return count;
  }

 private:
  static int Index(const std::vector<int>& lines, double value) {
    const auto it = std::upper_bound(lines.begin(), lines.end(), value);
    return std::clamp(static_cast<int>(it - lines.begin()) - 1, 0,
                      static_cast<int>(lines.size()) - 2);
  }
  int Cell(int i, int j) const { return j * columns_ + i; }

  void Mark(std::vector<char>& walls, int cell) {
    duplicates_ += walls[cell];
    walls[cell] = 1;
  }

  // A meridian at ra = line i + 1 is the east wall of column i; the one at 0 h that of the last.
  void AddMeridian(const Piece& p) {
    const int line =
        static_cast<int>(std::lower_bound(ras_.begin(), ras_.end(), p.fixed) - ras_.begin());
    const int column = line == 0 ? columns_ - 1 : line - 1;
    for (int j = 0; j < rows_; ++j) {
      if (decs_[j] >= p.from && decs_[j + 1] <= p.to) Mark(eastWall_, Cell(column, j));
    }
  }

  void AddParallel(const Piece& p) {
    const int row =
        static_cast<int>(std::lower_bound(decs_.begin(), decs_.end(), p.fixed) - decs_.begin()) - 1;
    for (int i = 0; i < columns_; ++i) {
      if (ras_[i] >= p.from && ras_[i + 1] <= p.to) Mark(northWall_, Cell(i, row));
    }
  }

  void FindRegions() {
    region_.assign(columns_ * rows_, -1);
    for (int start = 0; start < columns_ * rows_; ++start) {
      if (region_[start] >= 0) continue;
      std::vector<int> stack{start};
      region_[start] = regions_;
      while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        const int i = cell % columns_, j = cell / columns_;
        const int west = (i + columns_ - 1) % columns_, east = (i + 1) % columns_;
        const std::array<std::pair<int, bool>, 4> neighbours{{
            {Cell(east, j), !eastWall_[cell]},
            {Cell(west, j), !eastWall_[Cell(west, j)]},
            {j + 1 < rows_ ? Cell(i, j + 1) : -1, !northWall_[cell]},
            {j > 0 ? Cell(i, j - 1) : -1, j > 0 && !northWall_[Cell(i, j - 1)]},
        }};
        for (const auto& [next, open] : neighbours) {
          if (next >= 0 && open && region_[next] < 0) {
            region_[next] = regions_;
            stack.push_back(next);
          }
        }
      }
      ++regions_;
    }
  }

  std::vector<int> ras_, decs_;
  int columns_ = 0, rows_ = 0;
  std::vector<char> eastWall_, northWall_;
  std::vector<int> region_;
  int regions_ = 0;
  int duplicates_ = 0;
};

int RegionOfJ2000(const BoundaryMap& map, double ra, double dec) {
  const auto [ra0, dec0] = ToB1875(ra, dec);
  return map.RegionAt(ra0 * kSecondsPerRadian, dec0 * kArcminPerRadian);
}

TEST(SkyDataBoundaries, EveryPieceLiesOnAB1875ParallelOrMeridian) {
  const BoundaryPieces pieces = LoadBoundaryPieces();  // OnGrid checks every value
  EXPECT_GT(pieces.parallels.size(), 250u);
  EXPECT_GT(pieces.meridians.size(), 250u);
  for (const Piece& p : pieces.parallels) {
    EXPECT_LT(p.from, p.to);
    EXPECT_GE(p.from, 0);
    EXPECT_LE(p.to, 86400);
  }
  for (const Piece& p : pieces.meridians) {
    EXPECT_LT(p.from, p.to);
    EXPECT_GE(p.from, -5400);
    EXPECT_LE(p.to, 5400);
  }
}

TEST(SkyDataBoundaries, TheFileHoldsTheEdgeTheChartKeepsAtEntry760) {
  const auto table = ReadBoundarySegments(SkdFile("hranice.dat"));
  EXPECT_NEAR(table[760].a, 11 * kPi / 12, 1e-6);
  EXPECT_NEAR(table[760].b, -40 * kDeg, 1e-6);
  EXPECT_NEAR(table[760].c, -35 * kDeg, 1e-6);
}

TEST(SkyDataBoundaries, EachConstellationOutlineClosesAroundItsOwnLabel) {
  const BoundaryMap map(LoadBoundaryPieces());
  EXPECT_EQ(map.duplicateWalls(), 0) << "an edge is stored twice";
  EXPECT_EQ(map.InnerWalls(), 0) << "a piece separates a region from itself";
  // 88 constellations, Serpens in two parts: one region each, one label each.
  EXPECT_EQ(map.regionCount(), kConstellationLabelCount);

  const auto labels = ReadConstellationLabels(SkdFile("const.txt"));
  ASSERT_EQ(static_cast<int>(labels.size()), kConstellationLabelCount);
  std::map<int, std::string> labelOfRegion;
  for (const auto& label : labels) {
    const int region = RegionOfJ2000(map, label.ra, label.dec);
    EXPECT_TRUE(labelOfRegion.emplace(region, label.Label()).second)
        << label.Label() << " shares its region with " << labelOfRegion[region];
  }

  // The region's own constellation: what most catalogue stars in it say.
  std::map<int, std::map<std::string, int>> votes;
  for (const CatalogueStar& r : LoadCatalogue().records) {
    if (std::abs(r.dec) < 85 * kDeg) ++votes[RegionOfJ2000(map, r.ra, r.dec)][Constellation(r)];
  }
  std::set<std::string> abbreviations;
  for (const auto& [region, label] : labelOfRegion) {
    const auto& tally = votes[region];
    const auto majority =
        std::max_element(tally.begin(), tally.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    ASSERT_NE(majority, tally.end()) << label;
    EXPECT_EQ(majority->first, label) << "the label " << label << " lies in " << majority->first;
    abbreviations.insert(label);
  }
  EXPECT_EQ(abbreviations.size(), 88u);
}

// ---- Figures ----

TEST(SkyDataFigures, EverySegmentJoinsTwoCatalogueStars) {
  const auto segments = ReadFigureSegments(SkdFile("suhv.dat"));
  std::vector<Vec> bright;
  for (const CatalogueStar& r : LoadCatalogue().records) {
    if (r.magnitude < 7.0f) bright.push_back(UnitVector(r.ra, r.dec));
  }
  const auto nearest = [&](double ra, double dec) {
    const Vec p = UnitVector(ra, dec);
    double best = 180;
    for (const Vec& s : bright) best = std::min(best, AngleDeg(p, s));
    return best;
  };
  for (int k = 1; k <= kFigureSegmentCount; ++k) {
    const FigureSegment& s = segments[k];
    EXPECT_LT(nearest(s.ra1, s.dec1), 0.02) << "segment " << k;
    EXPECT_LT(nearest(s.ra2, s.dec2), 0.02) << "segment " << k;
    EXPECT_GT(AngleDeg(UnitVector(s.ra1, s.dec1), UnitVector(s.ra2, s.dec2)), 0.0) << k;
  }
}

// ---- Milky Way ----

std::vector<std::array<std::int16_t, 2>> RawSeedRecords() {
  std::ifstream in(SkdFile("mw3.dat"), std::ios::binary);
  std::vector<std::array<std::int16_t, 2>> records;
  std::array<std::int16_t, 2> record{};
  while (in.read(reinterpret_cast<char*>(record.data()), sizeof record)) records.push_back(record);
  return records;
}

TEST(SkyDataMilkyWay, OutlinePiecesAreShort) {
  const auto outline = ReadMilkyWayOutline(SkdFile("mw1.dat"));
  ASSERT_GT(outline.size(), 1000u);
  for (std::size_t k = 0; k < outline.size(); ++k) {
    const auto& s = outline[k];
    EXPECT_LE(AngleDeg(UnitVector(s.ra1, s.dec1), UnitVector(s.ra2, s.dec2)), 2.05) << k;
  }
}

TEST(SkyDataMilkyWay, EverySeedIsReadAndNoneHasDeclinationZero) {
  const auto records = RawSeedRecords();
  ASSERT_GE(records.size(), 2u);
  const int count = records[0][0];
  ASSERT_EQ(static_cast<int>(records.size()), count + 1);
  for (int k = 1; k <= count; ++k) EXPECT_NE(records[k][1], 0) << "record " << k + 1;
  EXPECT_EQ(static_cast<int>(ReadMilkyWaySeeds(SkdFile("mw3.dat")).size()), count);
}

TEST(SkyDataMilkyWay, SeedsLieInTheBrightRegionsClearOfEveryOutline) {
  const auto outline = ReadMilkyWayOutline(SkdFile("mw1.dat"));
  const auto seeds = ReadMilkyWaySeeds(SkdFile("mw3.dat"));
  ASSERT_GT(seeds.size(), 1000u);
  std::vector<std::pair<Vec, Vec>> arcs;
  for (const auto& s : outline) {
    arcs.emplace_back(UnitVector(s.ra1, s.dec1), UnitVector(s.ra2, s.dec2));
  }
  // The north galactic pole lies far outside the band: from inside the band (and outside its dark
  // holes) the way there crosses the outline an odd number of times; from inside a Magellanic
  // Cloud it crosses the Cloud's outline once and the band twice.
  const Vec pole = UnitVector(192.85948 * kDeg, 27.12825 * kDeg);
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    const Vec p = UnitVector(seeds[k].ra, seeds[k].dec);
    double clearance = 180;
    int crossings = 0;
    for (const auto& [a, b] : arcs) {
      if (Dot(p, a) > std::cos(3 * kDeg))
        clearance = std::min(clearance, DistanceToArcDeg(p, a, b));
      crossings += ArcsCross(p, pole, a, b);
    }
    EXPECT_GE(clearance, 0.5) << "seed " << k + 1;
    EXPECT_EQ(crossings % 2, 1) << "seed " << k + 1 << " lies outside the bright regions";
  }
}

// ---- Magellanic Clouds ----

// The Clouds as d3-celestial 0.7.35 catalogues them (data/dsos.6.json): centre (J2000) and the
// major and minor axes, degrees.
struct CataloguedCloud {
  const char* name;
  double raDeg, decDeg, majorDeg, minorDeg;
};
constexpr CataloguedCloud kClouds[] = {{"LMC", 80.8958, -69.7561, 645 / 60.0, 550 / 60.0},
                                       {"SMC", 13.1583, -72.8003, 309 / 60.0, 204.1 / 60.0}};

// A point of the tangent plane (gnomonic, degrees) around a Cloud's catalogued centre.
struct Plane {
  double x = 0, y = 0;
};
Plane OnPlane(const CataloguedCloud& c, double ra, double dec) {
  const double ra0 = c.raDeg * kDeg, dec0 = c.decDeg * kDeg;
  const double q =
      std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(ra - ra0);
  return {std::cos(dec) * std::sin(ra - ra0) / q / kDeg,
          (std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(ra - ra0)) /
              q / kDeg};
}

// The outline pieces of mw1.dat within the Cloud's major axis of its centre (the band lies more
// than 14 degrees away from either Cloud).
std::vector<MilkyWaySegment> CloudPieces(const std::vector<MilkyWaySegment>& outline,
                                         const CataloguedCloud& c) {
  const Vec centre = UnitVector(c.raDeg * kDeg, c.decDeg * kDeg);
  std::vector<MilkyWaySegment> pieces;
  for (const auto& s : outline) {
    if (AngleDeg(centre, UnitVector(s.ra1, s.dec1)) < c.majorDeg &&
        AngleDeg(centre, UnitVector(s.ra2, s.dec2)) < c.majorDeg) {
      pieces.push_back(s);
    }
  }
  return pieces;
}

// The area, centroid and the extents along the principal axes of a polygon of the plane.
struct Shape {
  double area = 0;
  Plane centroid;
  double major = 0, minor = 0;
};
Shape ShapeOf(const std::vector<Plane>& ring) {
  double a = 0, cx = 0, cy = 0, xx = 0, yy = 0, xy = 0;
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const Plane& p = ring[k];
    const Plane& q = ring[(k + 1) % ring.size()];
    const double w = p.x * q.y - q.x * p.y;
    a += w / 2;
    cx += (p.x + q.x) * w / 6;
    cy += (p.y + q.y) * w / 6;
    xx += (p.x * p.x + p.x * q.x + q.x * q.x) * w / 12;
    yy += (p.y * p.y + p.y * q.y + q.y * q.y) * w / 12;
    xy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * w / 24;
  }
  Shape shape;
  shape.area = std::abs(a);
  shape.centroid = {cx / a, cy / a};
  // Central second moments; the major axis is the direction of the larger one.
  xx = xx / a - shape.centroid.x * shape.centroid.x;
  yy = yy / a - shape.centroid.y * shape.centroid.y;
  xy = xy / a - shape.centroid.x * shape.centroid.y;
  const double angle = std::atan2(2 * xy, xx - yy) / 2;
  double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
  for (const Plane& p : ring) {
    const double along = p.x * std::cos(angle) + p.y * std::sin(angle);
    const double across = -p.x * std::sin(angle) + p.y * std::cos(angle);
    lo[0] = std::min(lo[0], along), hi[0] = std::max(hi[0], along);
    lo[1] = std::min(lo[1], across), hi[1] = std::max(hi[1], across);
  }
  shape.major = std::max(hi[0] - lo[0], hi[1] - lo[1]);
  shape.minor = std::min(hi[0] - lo[0], hi[1] - lo[1]);
  return shape;
}

// Each Cloud is one closed outline whose centre lies where the catalogue places the Cloud and
// whose extents match the catalogued axes. The SMC's pictures reach 95 and 92 per cent of them;
// the LMC's pictures end before its catalogued size, at 66 and 72 per cent.
TEST(SkyDataMilkyWay, TheMagellanicCloudsAreClosedOutlinesOfTheirCataloguedPlaceAndSize) {
  const auto outline = ReadMilkyWayOutline(SkdFile("mw1.dat"));
  for (const CataloguedCloud& c : kClouds) {
    const auto pieces = CloudPieces(outline, c);
    ASSERT_GE(pieces.size(), 8u) << c.name;
    // Stored in ring order: each piece starts where the one before it ends, the last closes it.
    std::vector<Plane> ring;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const auto& next = pieces[(k + 1) % pieces.size()];
      EXPECT_TRUE(pieces[k].ra2 == next.ra1 && pieces[k].dec2 == next.dec1) << c.name << " " << k;
      ring.push_back(OnPlane(c, pieces[k].ra1, pieces[k].dec1));
    }
    const Shape shape = ShapeOf(ring);
    EXPECT_LT(std::hypot(shape.centroid.x, shape.centroid.y), 0.1 * c.majorDeg) << c.name;
    EXPECT_GT(shape.major, 0.6 * c.majorDeg) << c.name;
    EXPECT_LT(shape.major, 1.1 * c.majorDeg) << c.name;
    EXPECT_GT(shape.minor, 0.6 * c.minorDeg) << c.name;
    EXPECT_LT(shape.minor, 1.1 * c.minorDeg) << c.name;
  }
}

// Every seed near a Cloud lies inside its outline, at least half a degree from it, and each Cloud
// has seeds.
TEST(SkyDataMilkyWay, TheMagellanicCloudsHaveSeedsWellInsideTheirOutlines) {
  const auto outline = ReadMilkyWayOutline(SkdFile("mw1.dat"));
  const auto seeds = ReadMilkyWaySeeds(SkdFile("mw3.dat"));
  for (const CataloguedCloud& c : kClouds) {
    const auto pieces = CloudPieces(outline, c);
    const Vec centre = UnitVector(c.raDeg * kDeg, c.decDeg * kDeg);
    // A point two major axes north of the centre lies outside the Cloud.
    const Vec away = UnitVector(c.raDeg * kDeg, (c.decDeg + 2 * c.majorDeg) * kDeg);
    int near = 0;
    for (const auto& seed : seeds) {
      const Vec p = UnitVector(seed.ra, seed.dec);
      if (AngleDeg(centre, p) > c.majorDeg) continue;
      ++near;
      int crossings = 0;
      double clearance = 180;
      for (const auto& s : pieces) {
        const Vec a = UnitVector(s.ra1, s.dec1), b = UnitVector(s.ra2, s.dec2);
        crossings += ArcsCross(p, away, a, b);
        clearance = std::min(clearance, DistanceToArcDeg(p, a, b));
      }
      EXPECT_EQ(crossings % 2, 1) << c.name << " seed " << seed.ra << " " << seed.dec;
      EXPECT_GE(clearance, 0.5) << c.name << " seed " << seed.ra << " " << seed.dec;
    }
    EXPECT_GT(near, 0) << c.name;
  }
}

// ---- LM areas ----

std::vector<std::vector<std::string>> ReadTable(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

std::string SourceTable(const std::string& name) {
  return testing::SourceDir() + "/tools/skydata/" + name;
}

// Catalogue stars that carry a designation such as "chi Dra" or "23 UMa".
std::vector<Vec> DesignatedStars(const std::string& designation) {
  static const std::vector<std::string> greek{
      "alpha", "beta",  "gamma",  "delta",   "epsilon", "zeta", "eta",     "theta",
      "iota",  "kappa", "lambda", "mu",      "nu",      "xi",   "omicron", "pi",
      "rho",   "sigma", "tau",    "upsilon", "phi",     "chi",  "psi",     "omega"};
  const std::string first = designation.substr(0, designation.find(' '));
  const std::string constellation = designation.substr(designation.find(' ') + 1);
  const auto letter = std::find(greek.begin(), greek.end(), first);
  const int number = static_cast<int>(letter - greek.begin()) + 1;
  const std::string code =
      std::string(1, static_cast<char>('0' + number / 10)) + static_cast<char>('0' + number % 10);
  std::vector<Vec> found;
  for (const CatalogueStar& r : LoadCatalogue().records) {
    if (Constellation(r) != constellation) continue;
    const bool match = letter != greek.end() ? BayerCode(r) == code : Flamsteed(r) == first;
    if (match) found.push_back(UnitVector(r.ra, r.dec));
  }
  return found;
}

std::array<Vec, 4> AreaCorners(const LmAreaCorners& corners, int area) {
  std::array<Vec, 4> out;
  for (int k = 0; k < 4; ++k) out[k] = UnitVector(corners[area][2 * k], corners[area][2 * k + 1]);
  return out;
}

TEST(SkyDataLmAreas, CornersSitOnTheNamedStars) {
  const auto corners = ReadLmAreaCorners(SkdFile("mttri.dat"));
  const auto rows = ReadTable(SourceTable("lm-areas.tsv"));
  ASSERT_EQ(static_cast<int>(rows.size()), kLmAreas);
  for (const auto& row : rows) {
    const int area = std::stoi(row[0]);
    const std::array<Vec, 4> drawn = AreaCorners(corners, area);
    const bool quad = row[1] == "quad";
    if (!quad) {
      EXPECT_LT(AngleDeg(drawn[2], drawn[3]), 1e-6) << "area " << area;
    }
    for (int k = 0; k < (quad ? 4 : 3); ++k) {
      const auto stars = DesignatedStars(row[2 + k]);
      ASSERT_FALSE(stars.empty()) << row[2 + k];
      double best = 180;
      for (const Vec& star : stars) {
        for (const Vec& corner : drawn) best = std::min(best, AngleDeg(star, corner));
      }
      EXPECT_LT(best, 0.05) << "area " << area << " " << row[2 + k];
    }
  }
}

TEST(SkyDataLmAreas, QuadrangleOutlinesDoNotCrossThemselves) {
  const auto corners = ReadLmAreaCorners(SkdFile("mttri.dat"));
  for (int area = 1; area <= kLmAreas; ++area) {
    const std::array<Vec, 4> c = AreaCorners(corners, area);
    if (AngleDeg(c[2], c[3]) < 1e-6) continue;  // a triangle
    EXPECT_FALSE(ArcsCross(c[0], c[1], c[2], c[3])) << "area " << area;
    EXPECT_FALSE(ArcsCross(c[1], c[2], c[3], c[0])) << "area " << area;
  }
}

int Count(const LmStarCounts& table, int area, int n) {
  return table[area + 31 * n];
}

TEST(SkyDataLmAreas, CountTablesRiseWithTheNumberOfStars) {
  const LmStarCounts table = ReadLmStarCounts(SkdFile("ntri.dat"));
  for (int n = 0; n < kLmCounts; ++n) EXPECT_EQ(Count(table, 0, n), 0) << "row 0, n " << n;
  for (int area = 1; area <= kLmAreas; ++area) {
    EXPECT_EQ(Count(table, area, 0), 0) << "area " << area;
    ASSERT_NE(Count(table, area, 3), 0) << "area " << area << ": its corners count";
    for (int n = 2; n < kLmCounts; ++n) {
      if (Count(table, area, n) == 0) {
        EXPECT_EQ(Count(table, area, std::min(n + 1, kLmCounts - 1)), 0) << area << " " << n;
      } else {
        EXPECT_LE(Count(table, area, n - 1), Count(table, area, n)) << area << " " << n;
      }
    }
  }
}

TEST(SkyDataLmAreas, CountTablesAgreeWithThePublishedTable) {
  const LmStarCounts table = ReadLmStarCounts(SkdFile("ntri.dat"));
  double sum = 0;
  int compared = 0;
  for (const auto& row : ReadTable(SourceTable("lm-tables-nineplanets.tsv"))) {
    const int area = std::stoi(row[0]), n = std::stoi(row[1]);
    if (n >= kLmCounts || Count(table, area, n) == 0) continue;
    sum += std::abs(Count(table, area, n) / 100.0 - std::stod(row[2]));
    ++compared;
  }
  ASSERT_GT(compared, 400);
  EXPECT_LT(sum / compared, 0.25);
}

}  // namespace
}  // namespace skyrond
