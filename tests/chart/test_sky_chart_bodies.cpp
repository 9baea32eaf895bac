// The bodies on the chart: the Sun, Mercury and Venus drawn nearest last, the Moon lit on the side
// that faces the Sun, the radiant circles and codes at the radiants, the antihelion mark.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astro/angles.h"
#include "astro/transforms.h"
#include "chart/bodies_layer.h"
#include "chart/chart_page.h"
#include "chart/projection.h"
#include "chart/sky_chart.h"
#include "program/chart_scenes.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

constexpr float kZoom6Scale = 1152;
constexpr float kCentreRa = 1.0f;

// A detail chart at zoom 6 centred on (kCentreRa, 0) over an empty chart area, with every body
// far outside it.
std::unique_ptr<ProgramState> EmptyDetailChart() {
  auto s = std::make_unique<ProgramState>();
  s->chartMode = kDetailView;
  s->zoomStep = 6;
  ChartView& v = s->chartView;
  v.scale = kZoom6Scale;
  SetChartCentre(v, kCentreRa, 0);
  s->screen.SetClip(201, 66, 629, 468);
  s->screen.DrawLine(kLeft, kBottom, kRight, kTop, 15, LineShape::kFilledBox);
  for (int k = 1; k <= 7; ++k) s->planets.planetRA[k] = kCentreRa + 3;
  s->sunMoon.sunRA = s->sunMoon.moonRA = kCentreRa + 3;
  return s;
}

// The right ascension on the celestial equator that this chart puts dx pixels right of its centre.
float RaAtOffset(float dx) {
  return kCentreRa + std::atan(-dx / kZoom6Scale);
}

struct Distances {
  float sun, mercury, venus;
};

// The Sun at the centre P and a planet 0 pixels away from it: P shows the Sun's fill (6) when the
// Sun is drawn last, the planet's fill (14) when the planet is nearer.
TEST(InnerBodies, TheNearerOfSunAndPlanetCoversTheOther) {
  const struct {
    int planet;  // 1 Mercury, 2 Venus
    Distances d;
    int centreColour;
  } cases[] = {
      {1, {1.0f, 0.6f, 9.0f}, 14},
      {1, {1.0f, 1.4f, 9.0f}, 6},
      {2, {1.0f, 9.0f, 0.3f}, 14},
      {2, {1.0f, 9.0f, 1.7f}, 6},
  };
  for (const auto& c : cases) {
    auto s = EmptyDetailChart();
    s->sunMoon.sunRA = kCentreRa;
    s->sunMoon.sunDec = 0;
    s->planets.planetRA[c.planet] = kCentreRa;
    s->planets.planetDec[c.planet] = 0;
    s->sunMoon.sunDistance = c.d.sun;
    s->planets.geoDistance[1] = c.d.mercury;
    s->planets.geoDistance[2] = c.d.venus;
    DrawBodies(*s);
    EXPECT_EQ(PixelAt(*s, 95, -28), c.centreColour) << c.planet << " " << c.d.sun;
  }
}

// Venus at V and Mercury 2 pixels to its right: Mercury's red ring runs through V when Mercury is
// drawn after Venus; drawn before, Venus's yellow fill covers it.
TEST(InnerBodies, TheNearerOfMercuryAndVenusCoversTheOther) {
  const struct {
    Distances d;
    int venusCentre;
  } cases[] = {
      {{2.0f, 0.7f, 0.3f}, 14},  // Venus nearest
      {{2.0f, 0.3f, 0.7f}, 4},   // Mercury nearest
      {{0.5f, 0.7f, 1.3f}, 4},   // the Sun nearest, then Mercury
      {{0.5f, 1.3f, 0.7f}, 14},  // the Sun nearest, then Venus
  };
  for (const auto& c : cases) {
    auto s = EmptyDetailChart();
    s->planets.planetRA[2] = RaAtOffset(0);
    s->planets.planetRA[1] = RaAtOffset(2);
    s->planets.planetDec[1] = s->planets.planetDec[2] = 0;
    s->sunMoon.sunDistance = c.d.sun;
    s->planets.geoDistance[1] = c.d.mercury;
    s->planets.geoDistance[2] = c.d.venus;
    DrawBodies(*s);
    EXPECT_EQ(PixelAt(*s, 95, -28), c.venusCentre) << c.d.mercury << " " << c.d.venus;
  }
}

// Equal largest distances stop the farthest-first rounds: the tied bodies and every nearer one
// stay undrawn.
TEST(InnerBodies, ATieForTheFarthestDrawsNone) {
  auto s = EmptyDetailChart();
  s->sunMoon.sunRA = RaAtOffset(-40);
  s->planets.planetRA[1] = RaAtOffset(0);
  s->planets.planetRA[2] = RaAtOffset(40);
  s->sunMoon.sunDistance = s->planets.geoDistance[1] = 1.0f;
  s->planets.geoDistance[2] = 0.5f;
  const int empty = CountInChart(*s, 15);
  DrawBodies(*s);
  EXPECT_EQ(CountInChart(*s, 15), empty);
}

// --- The Moon's phase ---

// A unit vector and back, double precision.
struct Vec {
  double x, y, z;
};
Vec ToVec(double ra, double dec) {
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}
void FromVec(const Vec& v, double& ra, double& dec) {
  ra = std::atan2(v.y, v.x);
  dec = std::asin(v.z / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
}

// The Moon at (moonRa, moonDec) drawn at the centre of a detail chart centred on it; returns the
// lit pixels' mean offset from the disc's centre, their share of the disc and the chart's
// direction towards the Sun (a point 2 degrees along the great circle to the Sun).
struct Phase {
  double litX = 0, litY = 0, litShare = 0;
  int litOnMiddleRow = 0;  // lit pixels of the row through the disc's centre
  double sunX = 0, sunY = 0;
};

Phase DrawMoonAt(double moonRa, double moonDec, double sunRa, double sunDec, float sunLongitude) {
  auto s = EmptyDetailChart();
  ChartView& v = s->chartView;
  SetChartCentre(v, static_cast<float>(moonRa), static_cast<float>(moonDec));
  s->astroTime.obliquity = 0.40909f;
  SunMoonState& m = s->sunMoon;
  m.moonRA = v.centreRa;
  m.moonDec = v.centreDec;
  m.sunRA = static_cast<float>(sunRa);
  m.sunDec = static_cast<float>(sunDec);
  m.sunEclipticLongitude = sunLongitude;
  DrawMoonPhase(*s, 95, -28);
  Phase phase;
  int lit = 0, disc = 0;
  for (int dy = -7; dy <= 7; ++dy) {
    for (int dx = -7; dx <= 7; ++dx) {
      const int c = PixelAt(*s, 95 + dx, -28 + dy);
      disc += c == 13 || c == 14;
      if (c != 14) continue;
      ++lit;
      phase.litOnMiddleRow += dy == 0;
      phase.litX += dx;
      phase.litY += dy;
    }
  }
  if (lit > 0) {
    phase.litX /= lit;
    phase.litY /= lit;
  }
  phase.litShare = static_cast<double>(lit) / disc;
  const Vec a = ToVec(moonRa, moonDec), b = ToVec(sunRa, sunDec);
  const double angle = std::acos(a.x * b.x + a.y * b.y + a.z * b.z), t = 2 * kDeg;
  const double wa = std::sin(angle - t) / std::sin(angle), wb = std::sin(t) / std::sin(angle);
  double ra, dec;
  FromVec({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z}, ra, dec);
  s->chartView.visible = true;
  const ChartPoint p = ProjectToChart(*s, static_cast<float>(ra), static_cast<float>(dec));
  phase.sunX = p.x - 95;
  phase.sunY = p.y + 28;
  return phase;
}

// The Sun on the ecliptic at longitude sunLon and the Moon on it at sunLon + elongation.
Phase EclipticMoon(double sunLonDeg, double elongationDeg) {
  ProgramState s;
  s.astroTime.obliquity = 0.40909f;
  const double sunLon = sunLonDeg * kDeg;
  const Equatorial sun = EclipticToEquatorial(s, static_cast<float>(sunLon), 0);
  const Equatorial moon =
      EclipticToEquatorial(s, static_cast<float>(sunLon + elongationDeg * kDeg), 0);
  return DrawMoonAt(moon.ra, moon.dec, sun.ra, sun.dec, static_cast<float>(sunLon));
}

double Cosine(double ax, double ay, double bx, double by) {
  return (ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by);
}

TEST(MoonPhase, LitOnTheSideThatFacesTheSun) {
  for (double sunLon : {10.0, 80.0, 135.0, 200.0, 275.0, 330.0}) {
    for (double elongation : {-150.0, -100.0, -60.0, -30.0, 30.0, 60.0, 100.0, 150.0}) {
      const Phase p = EclipticMoon(sunLon, elongation);
      // Crescents lit on one edge, gibbous Moons dark on the far edge: either way the lit
      // pixels lean towards the Sun.
      EXPECT_GT(Cosine(p.litX, p.litY, p.sunX, p.sunY), 0.8) << sunLon << " " << elongation;
      const double expectedShare = (1 - std::cos(elongation * kDeg)) / 2;
      EXPECT_NEAR(p.litShare, expectedShare, 0.2) << sunLon << " " << elongation;
    }
  }
}

TEST(MoonPhase, WaxingAndWaningMoonsAreLitOnOppositeSides) {
  for (double elongation : {40.0, 90.0, 140.0}) {
    const Phase waxing = EclipticMoon(150, elongation);
    const Phase waning = EclipticMoon(150, -elongation);
    // North up and east left on the detail chart: the evening Moon is lit on its right (west).
    EXPECT_GT(waxing.litX, 0.2) << elongation;
    EXPECT_LT(waning.litX, -0.2) << elongation;
  }
}

TEST(MoonPhase, NewMoonIsADarkDisc) {
  const Phase p = EclipticMoon(100, 10);
  EXPECT_EQ(p.litShare, 0);
}

// A Moon straight north or south of the Sun on its meridian makes the position angle's
// denominator exactly 0 (right ascension 0, solar longitude 0): the lit side still faces the Sun.
TEST(MoonPhase, DenominatorZeroKeepsTheLitSideTowardsTheSun) {
  for (double moonDec : {0.5, -0.5}) {
    const Phase p = DrawMoonAt(0, moonDec, 0, 0, 0);
    EXPECT_GT(Cosine(p.litX, p.litY, p.sunX, p.sunY), 0.8) << moonDec;
  }
  // Just west of the meridian a waning crescent south of the Sun starts its limb arc at a
  // negative angle; it is still only the upper edge that is lit, with no radius drawn to it.
  const Phase p = DrawMoonAt(-0.001, -0.5, 0, 0, 0);
  EXPECT_GT(Cosine(p.litX, p.litY, p.sunX, p.sunY), 0.8);
  EXPECT_LE(p.litOnMiddleRow, 2);  // the two ends of the limb arc
}

// --- Radiants and the antihelion source ---

// The four points of a circle on its axes; the screen rounds the centre and the radius apart.
int ColourMatches(const ProgramState& s, float x, float y, float r, int colour) {
  int matches = 0;
  const int cx = static_cast<int>(std::nearbyint(x)), cy = static_cast<int>(std::nearbyint(y));
  const int radius = static_cast<int>(std::nearbyint(r));
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const int px = cx + dx * radius;
    const int py = cy + dy * radius;
    if (px < kLeft || px > kRight || py < kBottom || py > kTop) continue;
    matches += PixelAt(s, px, py) == colour;
  }
  return matches;
}

TEST(Radiants, CirclesAtTheRadiantsGrowWithTheZoom) {
  scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2007, 8, 12);
  ProgramState& s = *run.state;
  for (int chartMode : {kAllSkyView, kDetailView}) {
    for (int zoom = 1; zoom <= (chartMode == kAllSkyView ? 1 : 6); ++zoom) {
      scenes::SceneSetting scene;
      scene.chartMode = chartMode;
      scene.zoom = zoom;
      scenes::ShowScene(s, scene);
      const float radius = (chartMode == kAllSkyView ? 127.0f : 192.0f * zoom) / 22;
      int shown = 0;
      for (int e = 1; e <= static_cast<int>(s.activeShowers.activeCount); ++e) {
        s.chartView.visible = true;
        const ChartPoint p = ProjectToChart(s, s.radiants.ra[e], s.radiants.dec[e]);
        if (!s.chartView.visible || p.x < kLeft + radius || p.x > kRight - radius ||
            p.y < kBottom + radius || p.y > kTop - radius) {
          continue;
        }
        ++shown;
        const int colour = e == static_cast<int>(s.selectedShower) ? 4 : 1;
        // Four points on each circle; a neighbouring mark or code may cover one or two of them.
        const int outer = ColourMatches(s, p.x, p.y, radius, colour);
        const int inner = ColourMatches(s, p.x, p.y, radius - 2, colour);
        EXPECT_GE(outer + inner, 6) << e << " view " << chartMode << " zoom " << zoom;
      }
      EXPECT_GE(shown, 1) << chartMode << " " << zoom;
    }
  }
}

TEST(Radiants, TheAntihelionSourceHasTwoCircles) {
  scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2007, 8, 12);
  ProgramState& s = *run.state;
  s.chartView.visible = true;
  const ChartPoint p = ProjectToChart(s, s.sunMoon.antRA, s.sunMoon.antDec);
  const float radius = 127.0f / 11;
  EXPECT_GE(ColourMatches(s, p.x, p.y, radius, 6), 3);
  EXPECT_GE(ColourMatches(s, p.x, p.y, radius - 2, 6), 3);
}

// A radiant or the antihelion source whose centre is below the horizon draws nothing on the
// all-sky chart: the chart is the same as without it. On 13 December 2026 at 22:00 at Calar Alto
// the sigma-Hydrids stand at -2.2 degrees and the Comae Berenicids at -0.6 (2026 list), close
// enough to the horizon for a sliver of their circles or their codes to reach above it.
TEST(Radiants, BelowTheHorizonTheAllSkyChartShowsNoneOfTheirMarks) {
  scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2026, 12, 13);
  ProgramState& s = *run.state;
  scenes::SetSiteAndHour(s, 0, 22);
  ASSERT_EQ(s.chartMode, kAllSkyView);
  DrawSkyChart(s);
  const auto withThem = s.screen.Page();
  int justBelow = 0;
  for (int e = 1; e <= static_cast<int>(s.activeShowers.activeCount); ++e) {
    const float alt = EquatorialToHorizontal(s, s.radiants.ra[e], s.radiants.dec[e]).alt;
    if (alt >= 0) continue;
    justBelow += alt > DegToRad(-3);
    s.radiants.known[e] = false;
  }
  ASSERT_EQ(justBelow, 2);
  DrawSkyChart(s);
  EXPECT_TRUE(withThem == s.screen.Page());
}

TEST(Radiants, BelowTheHorizonTheAllSkyChartShowsNoAntihelionSource) {
  scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2026, 12, 13);
  ProgramState& s = *run.state;
  scenes::SetSiteAndHour(s, 0, 18.5f);
  const float alt = RadToDeg(EquatorialToHorizontal(s, s.sunMoon.antRA, s.sunMoon.antDec).alt);
  ASSERT_LT(alt, 0);
  ASSERT_GT(alt, -2.5f) << "just below the horizon";
  DrawSkyChart(s);
  const auto justBelow = s.screen.Page();
  // The same chart with the source at the nadir, far outside the chart.
  const Equatorial nadir = HorizontalToEquatorial(s, -kPi / 2, 0);
  s.sunMoon.antRA = nadir.ra;
  s.sunMoon.antDec = nadir.dec;
  DrawSkyChart(s);
  EXPECT_TRUE(justBelow == s.screen.Page());
}

}  // namespace
}  // namespace skyrond
