// Whole sheets for real nights, made the way toolbar icon 12 makes them: the committed data
// folder, a site, a date and hour, a shower picked in the side panel.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "astro/angles.h"
#include "astro/astronomy_pass.h"
#include "astro/calendar.h"
#include "astro/clock.h"
#include "astro/transforms.h"
#include "blank_canvas.h"
#include "chart/night_graph.h"
#include "commands/report_command.h"
#include "core/whole_file.h"
#include "referee/sky_referee.h"
#include "sheet/observation_sheet.h"
#include "sheet/sheet_font.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_texts.h"
#include "sheet_picture.h"
#include "sheet_session.h"
#include "showers/activity.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;
using sheettest::SheetPicture;
namespace colour = sheettest::colour;

struct SheetCase {
  std::string name;
  int year, month, day;
  float hour;
  int site;
  std::optional<float> latitude;  // packed D.MMSS instead of the site's own
  std::string code;
  std::string file;
};

std::ostream& operator<<(std::ostream& out, const SheetCase& k) {
  return out << k.name;
}

const std::vector<SheetCase>& Cases() {
  static const std::vector<SheetCase> kCases = {
      {"perseids", 2007, 8, 12, 23, 0, {}, "PER", "PER08127.bmp"},
      {"perseids_at_23_17", 2007, 8, 12, 23 + 17 / 60.0f, 0, {}, "PER", "PER08127.bmp"},
      {"southern_site", 2007, 8, 12, 23, 2, {}, "SDA", "SDA08127.bmp"},
      {"moon_up_all_night", 2006, 10, 10, 21, 0, 65.0f, "ORI", "ORI10106.bmp"},
      {"daytime_stream", 2007, 6, 7, 23, 0, {}, "ARI", "Ari06077.bmp"},
      {"no_astronomical_night", 2007, 6, 21, 23, 0, 60.0f, "ZPE", "06-06217.bmp"},
      {"waxing_moon", 2007, 8, 22, 21, 0, {}, "PER", "PER08227.bmp"},
      {"waning_moon", 2007, 9, 5, 21, 0, {}, "AUR", "AUR09057.bmp"},
      // The Quadrantids' radiant just below the northern horizon at 21:00.
      {"low_quadrantids", 2007, 1, 2, 21, 0, 39.0f, "QUA", "QUA01027.bmp"},
  };
  return kCases;
}

// One sheet made and read back, with what the state held before it.
struct MadeSheet {
  sheettest::Session run;
  std::unique_ptr<ProgramState> before;  // the state just before the sheet
  std::string folder;                    // the picture folder given
  SheetOutcome outcome;
  SheetPicture picture;

  ~MadeSheet() {
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(fs::path(folder).parent_path(), ignored);
  }
};

// Each case is made once and shared by the tests.
const MadeSheet& Made(const SheetCase& k) {
  static std::map<std::string, std::unique_ptr<MadeSheet>> made;
  std::unique_ptr<MadeSheet>& m = made[k.name];
  if (m) return *m;
  m = std::make_unique<MadeSheet>();
  m->run = sheettest::Start(testing::DataFolder(), k.year, k.month, k.day, k.hour, k.site);
  ProgramState& s = m->run.s();
  if (k.latitude) sheettest::MoveToLatitude(s, *k.latitude);
  sheettest::Pick(s, k.code);
  m->before = std::make_unique<ProgramState>(s);
  m->folder = testing::MakeTempFolder() + "pictures";
  m->outcome = MakeObservationSheet(s, m->folder);
  if (m->outcome.Written()) m->picture = sheettest::ReadSheetPicture(m->outcome.path);
  return *m;
}

class RealSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  const MadeSheet& Sheet() {
    const MadeSheet& m = Made(GetParam());
    EXPECT_TRUE(m.outcome.Written()) << m.outcome.error;
    return m;
  }
};

TEST_P(RealSheet, IsWrittenUnderItsNameInThePictureFolder) {
  const MadeSheet& m = Sheet();
  EXPECT_EQ(m.outcome.path, m.folder + "/" + GetParam().file);
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(m.folder)) {
    names.push_back(e.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{GetParam().file}) << "no temporary file is left";
}

TEST_P(RealSheet, HeaderIsTheTemplateWithWidthAndHeightPatched) {
  const MadeSheet& m = Sheet();
  const std::vector<std::uint8_t> head = ReadWholeFile(testing::DataFolder() + "hlavsk.dat");
  ASSERT_GE(head.size(), 1078u);
  for (std::size_t i = 0; i < 1078; ++i) {
    if (i == 18 || i == 19 || i == 22 || i == 23) continue;
    EXPECT_EQ(m.picture.bytes[i], head[i]) << "byte " << i;
  }
  EXPECT_EQ(m.picture.bytes[18] | m.picture.bytes[19] << 8, 2000);
  EXPECT_EQ(m.picture.bytes[22] | m.picture.bytes[23] << 8, 1500);
}

TEST_P(RealSheet, ImageMagickReadsA2000x1500PictureOf8Bits) {
  const MadeSheet& m = Sheet();
  if (std::system("command -v identify >/dev/null 2>&1") != 0) GTEST_SKIP() << "no identify";
  const std::string command = "identify -format '%w %h %z %m' '" + m.outcome.path + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[256] = {};
  const std::size_t got = std::fread(line, 1, sizeof line - 1, pipe);
  pclose(pipe);
  // ImageMagick calls a BMP with the 40-byte information header "BMP3".
  EXPECT_EQ(std::string(line, got), "2000 1500 8 BMP3");
}

// The circles of the three all-sky charts (radius 220) and the detail chart's frame, colour 1.
TEST_P(RealSheet, ChartCirclesAndDetailFrameAreInPlace) {
  const MadeSheet& m = Sheet();
  for (int cx : {840, 1295, 1750}) {
    for (auto [dx, dy] : {std::pair{220, 0}, {-220, 0}, {0, 220}, {0, -220}}) {
      EXPECT_EQ(m.picture.At(cx + dx, 1240 + dy), colour::kFrame) << cx << " " << dx << "," << dy;
    }
    EXPECT_NE(m.picture.At(cx + 224, 1240), colour::kFrame);
  }
  for (auto [x, y] :
       {std::pair{620, 300}, {1940, 300}, {1000, 50}, {1000, 950}, {620, 50}, {1940, 950}}) {
    EXPECT_EQ(m.picture.At(x, y), colour::kFrame) << x << "," << y;
  }
}

// The Milky Way (colour 60, outlines and fills) lies only inside the all-sky circles and the
// detail chart's frame.
TEST_P(RealSheet, NoFillLeavesItsChart) {
  const MadeSheet& m = Sheet();
  int inside = 0, outside = 0;
  for (int y = 0; y < 1500; ++y) {
    for (int x = 0; x < 2000; ++x) {
      if (m.picture.At(x, y) != colour::kMilkyWay) continue;
      bool within = x >= 619 && x <= 1941 && y >= 49 && y <= 951;
      for (int cx : {840, 1295, 1750}) within = within || std::hypot(x - cx, y - 1240) <= 221;
      (within ? inside : outside) += 1;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 10000) << "the Milky Way is filled";
}

TEST_P(RealSheet, PickedRowOfTheShowerTableIsRed) {
  const MadeSheet& m = Sheet();
  const ProgramState& s = *m.before;
  const int picked = ActiveEntryWithCode(s, GetParam().code);
  for (int k = 1; k <= static_cast<int>(s.activeShowers.activeCount); ++k) {
    const int y = 514 - 24 * (k - 1);
    const int red = m.picture.CountIn(colour::kPicked, 60, y - 2, 580, y + 18);
    if (k == picked) {
      EXPECT_GT(red, 100) << "row " << k;
      EXPECT_EQ(m.picture.CountIn(159 + k, 60, y - 2, 580, y + 18), 0) << "row " << k;
    } else {
      EXPECT_EQ(red, 0) << "row " << k;
      EXPECT_GT(m.picture.CountIn(159 + k, 60, y - 2, 580, y + 18), 100) << "row " << k;
    }
  }
}

// The most frequent colour of column x over rows y1..y2, leaving out what is drawn over the bands
// (altitude lines, scales, the radiant dots).
int BandColour(const SheetPicture& p, int x, int y1, int y2) {
  std::map<int, int> counts;
  for (int y = y1; y <= y2; ++y) {
    const int c = p.At(x, y);
    if (c == colour::kMoonDown || c == colour::kPicked || c == colour::kAntihelion || c >= 160) {
      continue;
    }
    ++counts[c];
  }
  int best = -1, most = 0;
  for (auto [c, n] : counts) {
    if (n > most) best = c, most = n;
  }
  return best;
}

// The band edges lie at the x of the twilight times that the recompute pass (the one `skyrond
// report` prints) gives: 20 pixels per hour from x = 60 at 12:00.
TEST_P(RealSheet, TwilightBandsStartAndEndAtTheTwilightTimes) {
  const MadeSheet& m = Sheet();
  ProgramState pass = *m.before;
  ComputeAstronomyPass(pass);
  const std::array<float, 8>& e = pass.riseSet.sunEvents;
  constexpr int kUpper[5] = {11, 3, 9, 1, 0};
  constexpr int kLower[5] = {29, 27, 25, 23, 20};
  // A band is drawn when both its times lie on the panel: the evening time after 12:00, the
  // morning time before the next 12:00.
  const auto drawn = [&](int k) {
    const float a = 10 * (e[k] - 12), b = 10 * (12 + e[k + 4]);
    return a >= 0 && a <= 240 && b >= 0 && b <= 240;
  };
  int checked = 0, outer = 0;  // outer: the index into kUpper and kLower of what lies around
  for (int k = 0; k < 4; ++k) {
    if (!drawn(k)) continue;
    const float evening = 60 + 20 * (e[k] - 12), morning = 60 + 20 * (12 + e[k + 4]);
    const bool inner = k < 3 && drawn(k + 1);
    const float nextEvening = inner ? 60 + 20 * (e[k + 1] - 12) : 1e9f;
    const float nextMorning = inner ? 60 + 20 * (12 + e[k + 5]) : -1e9f;
    for (auto [x, outerSide] : {std::pair{evening, -1}, {morning, +1}}) {
      const int out = static_cast<int>(std::nearbyint(x)) + 2 * outerSide;
      const int in = static_cast<int>(std::nearbyint(x)) - 2 * outerSide;
      // A band too narrow to show its own colour two pixels in is left out.
      if (std::fabs(in - (outerSide < 0 ? nextEvening : nextMorning)) < 3) continue;
      EXPECT_EQ(BandColour(m.picture, out, 640, 820), kUpper[outer]) << "band " << k << " x " << x;
      EXPECT_EQ(BandColour(m.picture, in, 640, 820), kUpper[k + 1]) << "band " << k << " x " << x;
      EXPECT_EQ(BandColour(m.picture, out, 70, 260), kLower[outer]) << "band " << k << " x " << x;
      EXPECT_EQ(BandColour(m.picture, in, 70, 260), kLower[k + 1]) << "band " << k << " x " << x;
      ++checked;
    }
    outer = k + 1;
  }
  EXPECT_GT(checked, 0);
}

// After a sheet the next redraw shows the sheet's detail chart: zoom step 4 around the radiant.
TEST_P(RealSheet, TheNextRedrawShowsTheSheetsDetailChart) {
  const MadeSheet& m = Sheet();
  const ProgramState& s = *m.run.state;
  EXPECT_EQ(s.chartView.target, ChartTarget::kScreen);
  EXPECT_EQ(s.chartMode, kDetailView);
  EXPECT_EQ(s.zoomStep, 4);
  const int picked = static_cast<int>(m.before->selectedShower);
  EXPECT_EQ(s.chartView.centreRa, m.before->radiants.ra[picked]);
  EXPECT_EQ(s.chartView.centreDec, m.before->radiants.dec[picked]);
}

INSTANTIATE_TEST_SUITE_P(Nights, RealSheet, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

const SheetCase& CaseNamed(const std::string& name) {
  for (const SheetCase& k : Cases()) {
    if (k.name == name) return k;
  }
  throw std::out_of_range(name);
}

TEST(RealSheetNight, MoonUpAllNightFillsBothMoonStrips) {
  const MadeSheet& m = Made(CaseNamed("moon_up_all_night"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  ASSERT_GT(m.before->riseSet.moonRiseShown, 90);
  ASSERT_GT(m.before->riseSet.moonSetShown, 90);
  for (int y : {622, 633, 827, 838}) {
    EXPECT_EQ(m.picture.CountIn(colour::kMoonUp, 61, y, 539, y), 479) << "row " << y;
  }
  const MadeSheet& n = Made(CaseNamed("perseids"));  // a Moon that sets and rises
  EXPECT_GT(n.picture.CountIn(colour::kMoonDown, 61, 627, 539, 627), 100);
}

TEST(RealSheetNight, MoonIsLitOnTheSideOfTheSun) {
  struct Case {
    std::string name;
    int litX, darkX;
  };
  for (const Case& k : std::vector<Case>{{"waxing_moon", 480, 400}, {"waning_moon", 400, 480}}) {
    const MadeSheet& m = Made(CaseNamed(k.name));
    ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
    EXPECT_EQ(m.picture.At(k.litX, 1430), colour::kMoonUp) << k.name;
    EXPECT_EQ(m.picture.At(k.darkX, 1430), colour::kMoonDown) << k.name;
    EXPECT_EQ(m.picture.At(440, 1480), colour::kBlack) << k.name << ": the limb";
  }
}

TEST(RealSheetNight, DaytimeStreamIsNamedInGreen) {
  const MadeSheet& m = Made(CaseNamed("daytime_stream"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  EXPECT_GT(m.picture.CountIn(colour::kDaytime, 228, 846, 470, 870), 100);
  EXPECT_EQ(m.picture.CountIn(colour::kPicked, 228, 846, 470, 870), 0);
}

// At latitude 60 in June the Sun stays above -12 degrees: the nautical and astronomical rows of
// the twilight table show minus signs and neither panel has their bands.
TEST(RealSheetNight, TwilightThatDoesNotOccurShowsMinusSignsAndNoBand) {
  const MadeSheet& m = Made(CaseNamed("no_astronomical_night"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  const std::array<float, 8>& e = m.before->riseSet.sunEvents;
  ASSERT_GT(e[2], 99);
  ASSERT_GT(e[3], 99);
  ASSERT_LT(e[1], 99);
  // Rows 976 (nautical) and 952 (astronomical) from x = 360, 12 pixels per character: "  -",
  // three blanks, "    -": minus signs (2-pixel pen) at characters 2 and 10 only.
  const auto inked = [&](int first, int last, int y) {
    return m.picture.CountIn(colour::kBlack, first, y, last, y + 16);
  };
  for (int y : {976, 952}) {
    EXPECT_EQ(inked(360, 381, y), 0) << y;
    EXPECT_GT(inked(382, 394, y), 0) << y;
    EXPECT_EQ(inked(395, 477, y), 0) << y;
    EXPECT_GT(inked(478, 491, y), 0) << y;
    EXPECT_EQ(inked(492, 600, y), 0) << y;
  }
  EXPECT_GT(inked(360, 420, 1000), 20) << "the civil twilight's times are shown";
  for (int y : {700, 760}) EXPECT_EQ(m.picture.CountIn(1, 61, y + 5, 539, y + 5), 0);
  for (int lower : {23, 20}) EXPECT_EQ(m.picture.CountIn(lower, 61, 60, 539, 260), 0);
}

// The header of the shower table reads "R.A.": its letters and points one by one, with no caron
// over the A (the text rule that makes ".A" an A with a caron is not applied to it).
TEST(RealSheetNight, TheShowerTableHeaderReadsRA) {
  const MadeSheet& m = Made(CaseNamed("perseids"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  SheetCanvas expected = sheettest::BlankCanvas(colour::kBlack);
  expected.penWidth = 2;
  const int codes[] = {'R', kNarrowPeriod, 'A', kNarrowPeriod};
  for (int k = 0; k < 4; ++k) {
    SheetTextState t;
    t.textScale = 2;
    t.penX = 438 + 12.0f * k;
    t.penY = 540;
    DrawSheetGlyph(m.before->fontGlyphs, expected, t, codes[k]);
  }
  int inked = 0;
  for (int x = 430; x <= 490; ++x) {
    for (int y = 530; y <= 580; ++y) {
      const bool drawn = SheetGetPixel(expected, x, y) == colour::kBlack;
      inked += drawn;
      EXPECT_EQ(m.picture.At(x, y) == colour::kBlack, drawn) << x << "," << y;
    }
  }
  EXPECT_GT(inked, 50);
}

// On the three all-sky charts (21:00, 0:00, 3:00) a radiant whose centre is below the horizon
// draws nothing, not even the sliver of its circles that the clip circle would let through; one
// above it is drawn. Each listed shower draws in its own colour 159 + i, the picked one in red.
TEST(RealSheetNight, RadiantsBelowTheHorizonAreNotDrawnOnTheAllSkyCharts) {
  const MadeSheet& m = Made(CaseNamed("low_quadrantids"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  const float centres[3] = {840, 1295, 1750};
  bool sliverCase = false;
  for (int n = 0; n < 3; ++n) {
    ProgramState at = *m.before;
    at.clock.hour = 21.0f + 3.0f * static_cast<float>(n);
    ComputeAstroTime(at);
    ComputeSiderealTime(at);
    for (int i = 1; i <= static_cast<int>(at.activeShowers.activeCount); ++i) {
      if (!at.radiants.known[i]) continue;
      const int shade = i == static_cast<int>(at.selectedShower) ? colour::kPicked : 159 + i;
      const float alt =
          RadToDeg(EquatorialToHorizontal(at, at.radiants.ra[i], at.radiants.dec[i]).alt);
      const int cx = static_cast<int>(centres[n]);
      const int drawn = m.picture.CountIn(shade, cx - 227, 1240 - 227, cx + 227, 1240 + 227);
      if (alt < 0) {
        EXPECT_EQ(drawn, 0) << "chart " << n << " shower " << i << " at " << alt;
        sliverCase = sliverCase || alt > -3.5f;
      } else if (alt > 1) {
        EXPECT_GT(drawn, 10) << "chart " << n << " shower " << i << " at " << alt;
      }
    }
  }
  EXPECT_TRUE(sliverCase) << "a radiant close enough below the horizon for a sliver";
}

constexpr double kDeg = 3.14159265358979323846 / 180;

// The point r degrees from (ra, dec) towards the bearing (degrees from north through east).
std::pair<double, double> OffsetBy(double ra, double dec, double r, double bearing) {
  const double b = bearing * kDeg, d = r * kDeg;
  const double to =
      std::asin(std::sin(dec) * std::cos(d) + std::cos(dec) * std::sin(d) * std::cos(b));
  return {ra + std::atan2(std::sin(b) * std::sin(d) * std::cos(dec),
                          std::cos(d) - std::sin(dec) * std::sin(to)),
          to};
}

// The colour at (ra, dec) on all-sky chart n of the sheet, for the local sidereal time lst: the
// charts' projection is azimuthal equidistant around the zenith at 140 pixels a radian, south
// down and west to the right, centred at (840 + 455 n, 1240).
int AllSkyColour(const MadeSheet& m, int n, double lst, double ra, double dec) {
  const double sinLat = m.before->siteConstants.sinLatitude;
  const double cosLat = m.before->siteConstants.cosLatitude;
  const double h = lst - ra;
  const double alt = std::asin(sinLat * std::sin(dec) + cosLat * std::cos(dec) * std::cos(h));
  // Azimuth from the south point towards the west.
  const double az = std::atan2(std::sin(h), std::cos(h) * sinLat - std::tan(dec) * cosLat);
  const double z = 140 * (90 * kDeg - alt);
  return m.picture.At(static_cast<int>(std::lround(840 + 455 * n + z * std::sin(az))),
                      static_cast<int>(std::lround(1240 - z * std::cos(az))));
}

// At Sutherland (32 S) both Magellanic Clouds stay above the horizon all night: on each all-sky
// chart (21:00, 0:00, 3:00) the sky around their catalogued centres (d3-celestial's dsos.6.json,
// J2000) is filled in the Milky Way's colour, at the places worked out here from the sidereal
// time of the clock (23:00).
TEST(RealSheetNight, MagellanicCloudsAreFilledOnEveryAllSkyChart) {
  const MadeSheet& m = Made(CaseNamed("southern_site"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  ASSERT_EQ(m.before->clock.hour, 23);
  struct Cloud {
    const char* name;
    double ra, dec, coreDeg;  // degrees; a disc of coreDeg around the centre lies in the patch
  };
  for (const Cloud& c :
       {Cloud{"LMC", 80.8958, -69.7561, 1.5}, Cloud{"SMC", 13.1583, -72.8003, 0.8}}) {
    for (int n = 0; n < 3; ++n) {
      const double lst = m.before->astroTime.lst + (21 + 3 * n - 23) * 1.00273791 * 15 * kDeg;
      int filled = 0, bare = 0;
      for (double r = 0; r <= c.coreDeg; r += 0.1) {
        for (int bearing = 0; bearing < 360; bearing += 15) {
          const auto [ra, dec] = OffsetBy(c.ra * kDeg, c.dec * kDeg, r, bearing);
          const int there = AllSkyColour(m, n, lst, ra, dec);
          filled += there == colour::kMilkyWay;
          bare += there == colour::kPage;
        }
      }
      EXPECT_GT(filled, 20) << c.name << " chart " << n;
      EXPECT_GE(filled, 19 * bare) << c.name << " chart " << n;
    }
  }
}

// ---- What the sheet computes for its own instants, against the referee ----

// Julian day (UT) of a local clock time at the sheet state's site.
double JulianDayAt(const ProgramState& s, int year, int month, int day, double hours) {
  double jd0 = 0, fraction = 0;
  eraCal2jd(year, month, day, &jd0, &fraction);
  return jd0 + fraction + (hours - s.siteConstants.timeZone) / 24;
}

double LatitudeDeg(const ProgramState& s) {
  return std::asin(s.siteConstants.sinLatitude) * 180 / M_PI;
}

// Whether a pixel of `colour` lies within `reach` pixels of (x, y) on the sheet.
bool SheetColourNear(const SheetPicture& p, int colour, int x, int y, int reach) {
  return p.CountIn(colour, x - reach, y - reach, x + reach, y + reach) > 0;
}

// Whether a pixel of `colour` lies within `reach` pixels of the logical point (x, y) of the page.
bool PageColourNear(const ProgramState& s, int colour, float x, float y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int px = Screen::ToPx(x) + dx, py = Screen::ToPy(y) + dy;
      if (px < 0 || px >= Screen::kWidth || py < 0 || py >= Screen::kHeight) continue;
      if (s.screen.Page()[py * Screen::kWidth + px] == colour) return true;
    }
  }
  return false;
}

// The picked shower's curve of the night graph, every 20 minutes from 12:20, on the sheet (a dot
// at 20 pixels an hour, 2 pixels a degree above y 640) and on the screen's night graph (10 pixels
// an hour from x -50, 1 pixel a degree above y 10) at the altitude that ERFA's precession and
// sidereal time give the radiant of the night: the sheet and the screen give the same altitudes.
TEST(RealSheetNight, TheRadiantCurveHasTheScreensAltitudes) {
  const MadeSheet& m = Made(CaseNamed("perseids"));
  ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
  ProgramState& s = *m.run.state;
  s.chartOptions.graphicInfoOpen = 1;
  DrawNightGraph(s);
  const int line = static_cast<int>(m.before->listLine);
  const double ra = RadToDeg(m.before->radiants.ra[line]);
  const double dec = RadToDeg(m.before->radiants.dec[line]);
  int dots = 0;
  for (int k = 0; k < 72; ++k) {
    const double jd = JulianDayAt(s, 2007, 8, 12, 12 + 20.0 * (k + 1) / 60);
    const double alt =
        testing::PlaceAltitudeDeg(ra, dec, jd, LatitudeDeg(s), s.siteConstants.longitudeHours * 15);
    if (alt < 1) continue;
    ++dots;
    const int x = 60 + static_cast<int>(std::lround(20.0 * k / 3));
    EXPECT_TRUE(SheetColourNear(m.picture, colour::kPicked, x,
                                static_cast<int>(std::lround(640 + 2 * alt)), 1))
        << "sheet, step " << k << ", altitude " << alt;
    EXPECT_TRUE(PageColourNear(s, 4, -50 + 10.0f * k / 3, static_cast<float>(10 + alt), 1))
        << "screen, step " << k << ", altitude " << alt;
  }
  EXPECT_GT(dots, 20);
}

// The week table's rows against the night report of each date: the Sun's and the Moon's rise and
// set the same minutes (also on the dates whose Sun the stepped pass of the table had a minute
// early), the Geminids' week of 2007 at Calar Alto and the Perseids' at Sutherland.
TEST(RealSheetNight, TheWeekTableShowsTheReportsTimesOfEachDate) {
  for (const char* name : {"perseids", "southern_site"}) {
    const MadeSheet& m = Made(CaseNamed(name));
    const ProgramState& s = *m.before;
    const std::vector<std::string> rows = SheetWeekTableRows(s);
    ASSERT_EQ(rows.size(), 7u);
    for (int day = -3; day <= 3; ++day) {
      const CalendarDate date = DateAfter({2007, 8, 12}, day);
      char text[16];
      std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
      std::ostringstream out, err;
      ASSERT_EQ(RunNightReport({"--date", text, "--site",
                                std::to_string(static_cast<int>(s.siteList.currentSite)),
                                "--catalogue", "2007", "--data", testing::DataFolder(), "--json"},
                               out, err),
                0)
          << err.str();
      const nlohmann::json report = nlohmann::json::parse(out.str());
      auto shown = [](const nlohmann::json& v) {
        if (v.is_null()) return std::string("  -  ");
        std::string t = v.get<std::string>();
        t[2] = ' ';
        return t;
      };
      const std::string expected = SheetDayLabel(s, date) + "  " + shown(report["sun"]["sunrise"]) +
                                   "  " + shown(report["sun"]["sunset"]) + "  " +
                                   shown(report["moon"]["rise"]) + "  " +
                                   shown(report["moon"]["set"]) + "  ";
      EXPECT_EQ(rows[day + 3].substr(0, expected.size()), expected) << name << " " << text;
    }
  }
}

// The three all-sky charts show the sky at 21:00, 0:00 and 3:00 of the clock's date, whatever the
// clock's minute: the brightest stars stand where ERFA's horizon puts them at those hours (the
// azimuthal equidistant chart around the zenith, north up, east left, 140 pixels a radian).
TEST(RealSheetNight, TheAllSkyChartsShowTheSkyAtTheirHours) {
  for (const char* name : {"perseids", "perseids_at_23_17"}) {
    const MadeSheet& m = Made(CaseNamed(name));
    ASSERT_TRUE(m.outcome.Written()) << m.outcome.error;
    const ProgramState& s = *m.before;
    std::vector<StarRecord> bright;
    for (const StarRecord& star : s.starCatalogue) {
      if (star.magnitude < 0.5f) bright.push_back(star);
    }
    ASSERT_GE(bright.size(), 5u);
    const float centresX[3] = {840, 1295, 1750};
    int checked = 0;
    for (int n = 0; n < 3; ++n) {
      const double jd = JulianDayAt(s, 2007, 8, 12, 21 + 3 * n);
      for (const StarRecord& star : bright) {
        const testing::RefereeHorizon h =
            testing::PlaceOnTheHorizon(RadToDeg(star.ra), RadToDeg(star.dec), jd, LatitudeDeg(s),
                                       s.siteConstants.longitudeHours * 15);
        if (h.altitudeDeg < 10) continue;
        ++checked;
        const double r = 140 * (90 - h.altitudeDeg) * M_PI / 180, az = h.azimuthDeg * M_PI / 180;
        const int x = static_cast<int>(std::lround(centresX[n] - r * std::sin(az)));
        const int y = static_cast<int>(std::lround(1240 + r * std::cos(az)));
        EXPECT_TRUE(SheetColourNear(m.picture, colour::kBlack, x, y, 1))
            << name << " chart " << n << " star at RA " << RadToDeg(star.ra);
      }
    }
    EXPECT_GE(checked, 6) << name;
  }
}

}  // namespace
}  // namespace skyrond
