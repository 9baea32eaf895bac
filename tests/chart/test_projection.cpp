// The chart projection: forward and inverse agree, the orientation of both views, the detail
// chart's limit, and the screen and sheet offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "chart/projection.h"

namespace skyrond {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegree = kPi / 180;

// The scale is in pixels per radian at the chart centre, and the tests use 192 for each zoom step.
// The visible flag is left alone here, so a test that reads it sets it first.
std::unique_ptr<ProgramState> DetailState(float centreRa, float centreDec, float scale) {
  auto s = std::make_unique<ProgramState>();
  s->chartMode = kDetailView;
  ChartView& v = s->chartView;
  v.scale = scale;
  SetChartCentre(v, centreRa, centreDec);
  return s;
}

// All-sky view at latitude 48 degrees north with local sidereal time lst.
std::unique_ptr<ProgramState> AllSkyState(float lst) {
  auto s = std::make_unique<ProgramState>();
  s->chartMode = kAllSkyView;
  // Pixels per radian of zenith distance: the horizon lies 127 x pi/2 = 199.5 pixels from the
  // centre.
  s->chartView.scale = 127;
  s->chartView.instant.lst = lst;
  s->chartView.instant.sinLatitude = std::sin(48 * kDegree);
  s->chartView.instant.cosLatitude = std::cos(48 * kDegree);
  return s;
}

// The remainder brings the difference into -pi..pi, so that 6.28 and 0 count as neighbours and not
// as a full turn apart.
float AngleDifference(float a, float b) {
  return std::remainder(a - b, 2 * kPi);
}

TEST(DetailProjection, InverseGivesBackTheProjectedSkyPosition) {
  // The centres at right ascension 0 and 6.2 make the offsets cross the 0 / 2 pi seam, for example
  // 0 - 0.2 or 6.2 + 0.3 = 6.5.
  const struct { float ra, dec; } centres[] = {{1.0f, 0.5f}, {0, 0}, {3.0f, -1.2f}, {6.2f, 1.4f}};
  const struct {
    float dRa, dDec;
  } offsets[] = {{0, 0}, {0.1f, 0.05f}, {-0.2f, 0.3f}, {0.3f, -0.3f}};
  for (int zoom = 1; zoom <= 6; ++zoom) {
    for (const auto& c : centres) {
      auto s = DetailState(c.ra, c.dec, 192.0f * zoom);
      for (const auto& o : offsets) {
        // The clamp keeps the declination short of the pole at 1.571, where right ascension loses
        // its meaning: 1.4 + 0.3 = 1.7 becomes 1.5.
        const float ra = c.ra + o.dRa, dec = std::clamp(c.dec + o.dDec, -1.5f, 1.5f);
        // Set before each projection, so that a false afterwards can only come from this call.
        s->chartView.visible = true;
        const ChartPoint p = ProjectToChart(*s, ra, dec);
        ASSERT_TRUE(s->chartView.visible);
        const ChartSky back = ChartPointToSky(*s, p.x, p.y);
        EXPECT_NEAR(AngleDifference(back.lon, ra), 0, 2e-4) << zoom << " " << c.ra << " " << o.dRa;
        EXPECT_NEAR(back.lat, dec, 2e-4) << zoom << " " << c.ra << " " << o.dDec;
      }
    }
  }
}

TEST(DetailProjection, CentreOnTheChartCentreNorthUpRightAscensionToTheLeft) {
  auto s = DetailState(1.0f, 0.5f, 384);
  const ChartPoint centre = ProjectToChart(*s, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(centre.x, 95);
  EXPECT_FLOAT_EQ(centre.y, -28);
  // Right ascension grows to the east, which is on the left as seen on the sky, hence the smaller
  // x.
  const ChartPoint east = ProjectToChart(*s, 1.1f, 0.5f);
  EXPECT_LT(east.x, 95);
  const ChartPoint north = ProjectToChart(*s, 1.0f, 0.6f);
  EXPECT_GT(north.y, -28);
  EXPECT_NEAR(north.x, 95, 1e-3);
}

TEST(DetailProjection, PointsFarFromTheCentreAreNotProjected) {
  const struct {
    float distanceDeg;
    bool visible;
  } cases[] = {{70, true}, {78, true}, {79, false}, {90, false}, {150, false}};
  // Going along the meridian makes the declination step equal to the angular distance. For 150
  // degrees the declination passes the south pole (11.5 - 150 = -138.5), but its sine and cosine
  // still describe the point that far from the centre. The limit is held between 78 and 79
  // degrees.
  for (const auto& c : cases) {
    auto s = DetailState(2.0f, 0.2f, 384);
    s->chartView.visible = true;
    ProjectToChart(*s, 2.0f, 0.2f - c.distanceDeg * kDegree);
    EXPECT_EQ(s->chartView.visible, c.visible) << c.distanceDeg;
  }
}

TEST(CosFromCentre, IsTheCosineOfTheDistanceFromTheCentre) {
  auto s = DetailState(1.0f, 0.5f, 384);
  // The centre itself, a point 90 degrees south on its meridian, and the antipode (half a turn in
  // right ascension, declination negated) give 1, 0 and -1.
  EXPECT_NEAR(CosFromCentre(*s, 1.0f, 0.5f), 1, 1e-6);
  EXPECT_NEAR(CosFromCentre(*s, 1.0f, 0.5f - kPi / 2), 0, 1e-6);
  EXPECT_NEAR(CosFromCentre(*s, 1.0f + kPi, -0.5f), -1, 1e-6);
}

TEST(AllSkyProjection, ZenithInTheCentrePoleToTheNorthEastToTheLeft) {
  auto s = AllSkyState(0.7f);
  // The zenith has the local sidereal time as right ascension and the latitude as declination.
  const ChartPoint zenith = ProjectToChart(*s, 0.7f, 48 * kDegree);
  EXPECT_NEAR(zenith.x, 95, 1e-2);
  EXPECT_NEAR(zenith.y, -28, 1e-2);

  // Any right ascension serves at the pole. It stands 90 - 48 = 42 degrees from the zenith, which
  // is 93.1 pixels above the centre.
  const ChartPoint pole = ProjectToChart(*s, 0, kPi / 2);
  EXPECT_NEAR(pole.x, 95, 1e-2);
  EXPECT_NEAR(pole.y, -28 + 127 * 42 * kDegree, 0.05);

  // On the equator six hours east of the meridian: the east point of the horizon.
  const ChartPoint east = ProjectToChart(*s, 0.7f + kPi / 2, 0);
  EXPECT_NEAR(east.x, 95 - 127 * kPi / 2, 0.05);
  EXPECT_NEAR(east.y, -28, 0.05);
}

TEST(AllSkyProjection, EveryPointIsProjectedEvenBelowTheHorizon) {
  auto s = AllSkyState(0.7f);
  s->chartView.visible = true;
  // The south celestial pole is 48 degrees below the horizon at this latitude, so it has to land
  // outside the horizon circle of 199.5 pixels.
  const ChartPoint south = ProjectToChart(*s, 0, -kPi / 2);
  EXPECT_TRUE(s->chartView.visible);
  EXPECT_GT(std::hypot(south.x - 95, south.y + 28), 199.5f);
}

TEST(AllSkyInverse, ReadsAzimuthFromTheNorthThroughTheEast) {
  const struct {
    float x, y;
    float azimuthDeg, altitudeDeg;
  } cases[] = {
      {95, 171.5f, 0, 0},       // north point of the horizon
      {-104.5f, -28, 90, 0},    // east
      {95, -227.5f, 180, 0},    // south
      {294.5f, -28, 270, 0},    // west
      {95, 35.5f, 0, 61.352f},  // 0.5 radian from the zenith towards the north
  };
  auto s = AllSkyState(0.7f);
  for (const auto& c : cases) {
    const ChartSky sky = ChartPointToSky(*s, c.x, c.y);
    EXPECT_NEAR(sky.lon / kDegree, c.azimuthDeg, 0.01) << c.x << "," << c.y;
    EXPECT_NEAR(sky.lat / kDegree, c.altitudeDeg, 0.01) << c.x << "," << c.y;
  }
}

TEST(AllSkyInverse, CentreRowDoesNotDivideByZero) {
  auto s = AllSkyState(0.7f);
  // On the centre's row the vertical offset is zero, which a plain quotient for the azimuth could
  // not take. The point is 55 pixels right of the centre, so it is due west.
  const ChartSky sky = ChartPointToSky(*s, 150, -28);
  EXPECT_TRUE(std::isfinite(sky.lon));
  EXPECT_NEAR(sky.lon / kDegree, 270, 0.01);
}

TEST(AllSkyProjection, InverseOfTheProjectionIsTheHorizontalPosition) {
  auto s = AllSkyState(2.0f);
  // The pole seen from latitude 48: altitude 48, due north.
  const ChartPoint p = ProjectToChart(*s, 1.0f, kPi / 2);
  const ChartSky sky = ChartPointToSky(*s, p.x, p.y);
  // An azimuth due north may come back just below 2 pi as well as just above 0, so it is compared
  // as an angle.
  EXPECT_NEAR(AngleDifference(sky.lon, 0), 0, 1e-3);
  EXPECT_NEAR(sky.lat / kDegree, 48, 0.01);
}

TEST(SheetTarget, UsesTheSheetCentre) {
  auto s = DetailState(1.0f, 0.5f, 800);
  s->chartView.target = ChartTarget::kSheet;
  s->chartView.sheetCentreX = 1280;
  s->chartView.sheetCentreY = 500;
  const ChartPoint p = ProjectToChart(*s, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(p.x, 1280);
  EXPECT_FLOAT_EQ(p.y, 500);
  // This overload takes the view and the mode separately, so the same sheet view is projected as
  // all-sky although the state is in the detail mode.
  const ChartPoint allSky = ProjectToChart(s->chartView, kAllSkyView, 0, kPi / 2);
  EXPECT_GT(allSky.y, 500);
}

}  // namespace
}  // namespace skyrond
