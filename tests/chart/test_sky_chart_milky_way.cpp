// The Milky Way is filled inside its outline and never leaks over the sky: in every view, at every
// zoom, for many centres and times, no Milky Way pixel lies farther from the galactic equator than
// the band's outline reaches, except in the Magellanic Clouds, and the band covers a share of the
// sky that a leak would break. The Clouds are filled where the catalogues place them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/chart_page.h"
#include "program/chart_scenes.h"
#include "shared_program_test.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using namespace chartpage;

// The outline of the band in mw1.dat stays within galactic latitude -18.7 .. +21.6 degrees; one
// or two pixels of rounding add at most half a degree even in the all-sky view.
constexpr double kBandLimitDeg = 23;

// The Magellanic Clouds as d3-celestial 0.7.35 catalogues them (data/dsos.6.json): centre (J2000)
// and major axis, degrees. Their patches lie well within a major axis of the centre, and a disc of
// `coreDeg` around the centre lies inside the patch.
struct Cloud {
  const char* name;
  double raDeg, decDeg, majorDeg, coreDeg;
};
constexpr Cloud kClouds[] = {{"LMC", 80.8958, -69.7561, 10.75, 1.5},
                             {"SMC", 13.1583, -72.8003, 5.15, 0.8}};

double DegreesFrom(const Cloud& cloud, const Sky& sky) {
  const double ra = cloud.raDeg * kDeg, dec = cloud.decDeg * kDeg;
  const double cosD =
      std::sin(dec) * std::sin(sky.dec) + std::cos(dec) * std::cos(sky.dec) * std::cos(sky.ra - ra);
  return std::acos(std::clamp(cosD, -1.0, 1.0)) / kDeg;
}

struct BandCount {
  int inBand = 0;    // Milky Way pixels within the band's limits
  int inClouds = 0;  // Milky Way pixels near a Magellanic Cloud
  int outside = 0;   // Milky Way pixels beyond them: a leak
  int sky = 0;       // pixels of the sky (not ground) in the chart
};

bool NearACloud(const Sky& sky) {
  for (const Cloud& cloud : kClouds) {
    if (DegreesFrom(cloud, sky) <= cloud.majorDeg) return true;
  }
  return false;
}

BandCount CountMilkyWay(const ProgramState& s) {
  BandCount count;
  ForEachChartPixel(s, [&](int x, int y, int c) {
    if (s.chartMode == kAllSkyView && std::hypot(x - kCentreX, y - kCentreY) > kHorizonRadius)
      return;
    if (c != 10) ++count.sky;
    if (c != 5) return;
    const Sky sky = SkyAt(s, static_cast<float>(x), static_cast<float>(y));
    if (std::fabs(GalacticLatitudeDeg(sky.ra, sky.dec)) <= kBandLimitDeg) {
      ++count.inBand;
    } else if (NearACloud(sky)) {
      ++count.inClouds;
    } else {
      ++count.outside;
    }
  });
  return count;
}

// Of the chart pixels within the Cloud's core that show the sky itself (the Milky Way's colour 5
// or the chart's background 15, not a star or a line drawn over it), the share in colour 5.
double CoreShareFilled(const ProgramState& s, const Cloud& cloud) {
  int filled = 0, bare = 0;
  ForEachChartPixel(s, [&](int x, int y, int c) {
    if (c != 5 && c != 15) return;
    if (DegreesFrom(cloud, SkyAt(s, static_cast<float>(x), static_cast<float>(y))) > cloud.coreDeg)
      return;
    (c == 5 ? filled : bare) += 1;
  });
  return filled + bare == 0 ? 0 : static_cast<double>(filled) / (filled + bare);
}

class MilkyWay : public SharedProgramTest {};

TEST_F(MilkyWay, AllSkyViewNeverLeaksAndCoversPartOfTheSky) {
  ProgramState& s = State();
  for (int site : {0, 2, 4}) {
    for (float hour : {17.0f, 19.5f, 21.0f, 23.0f, 1.0f, 3.5f, 5.0f, 8.0f, 12.0f}) {
      scenes::SetSiteAndHour(s, site, hour);
      scenes::ShowScene(s, scenes::SceneSetting{});
      const BandCount count = CountMilkyWay(s);
      EXPECT_EQ(count.outside, 0) << "site " << site << " hour " << hour;
      // The band always crosses the hemisphere; a fill that poured over the sky would cover far
      // more than the band's share, an outline without fills far less.
      EXPECT_GT(count.inBand, count.sky / 20) << "site " << site << " hour " << hour;
      EXPECT_LT(count.inBand, count.sky / 2) << "site " << site << " hour " << hour;
    }
  }
}

TEST_F(MilkyWay, DetailChartNeverLeaksAtAnyZoom) {
  ProgramState& s = State();
  scenes::SetSiteAndHour(s, 0, 21);
  // In the band (Cygnus, Sagittarius, Cassiopeia, Auriga, Carina, Crux, Aquila), at its edges
  // and around the galactic poles in Coma Berenices and Sculptor.
  const struct {
    float ra, dec;
  } centres[] = {{305, 40},       {270, -28},      {15, 60}, {80, 40},   {160, -60},
                 {187, -60},      {290, 5},        {86, 28}, {250, -10}, {120, -5},
                 {192.9f, 27.1f}, {12.9f, -27.1f}, {60, 10}, {330, 60}};
  for (const auto& c : centres) {
    for (int zoom = 1; zoom <= 6; ++zoom) {
      scenes::SceneSetting scene;
      scene.chartMode = kDetailView;
      scene.centre = scenes::CentreOn::kSky;
      scene.raDeg = c.ra;
      scene.decDeg = c.dec;
      scene.zoom = zoom;
      scenes::ShowScene(s, scene);
      EXPECT_EQ(CountMilkyWay(s).outside, 0)
          << "centre " << c.ra << " " << c.dec << " zoom " << zoom;
    }
  }
}

// Around the galactic poles, far from the band, the chart shows no Milky Way at any zoom.
TEST_F(MilkyWay, NoneAroundTheGalacticPoles) {
  ProgramState& s = State();
  for (float decPole : {27.1f, -27.1f}) {
    for (int zoom = 1; zoom <= 6; ++zoom) {
      scenes::SceneSetting scene;
      scene.chartMode = kDetailView;
      scene.centre = scenes::CentreOn::kSky;
      scene.raDeg = decPole > 0 ? 192.9f : 12.9f;
      scene.decDeg = decPole;
      scene.zoom = zoom;
      scenes::ShowScene(s, scene);
      EXPECT_EQ(CountInChart(s, 5), 0) << decPole << " " << zoom;
    }
  }
}

// Centred in the band, the detail chart is largely Milky Way.
TEST_F(MilkyWay, FillsTheBandOnTheDetailChart) {
  ProgramState& s = State();
  for (int zoom = 1; zoom <= 6; ++zoom) {
    scenes::SceneSetting scene;
    scene.chartMode = kDetailView;
    scene.centre = scenes::CentreOn::kSky;
    scene.raDeg = 300;  // Cygnus, high in the sky at 21:00
    scene.decDeg = 35;
    scene.zoom = zoom;
    scenes::ShowScene(s, scene);
    const BandCount count = CountMilkyWay(s);
    EXPECT_GT(count.inBand, count.sky / 5) << zoom;
  }
}

// Sutherland (32 S) on 2026-05-06 at 04:30, with both Clouds up (the SMC 30.5 degrees, the LMC
// 13.3 degrees, from the catalogued places and the local sidereal time 18.819 h): each is a
// filled patch at its catalogued place on the all-sky view and on a detail chart around it at
// every zoom, and its fill stays inside its outline.
class MagellanicClouds : public SharedProgramAt<2026, 5, 6, 2> {};

TEST_F(MagellanicClouds, AreFilledPatchesOnTheAllSkyView) {
  ProgramState& s = State();
  scenes::SetSiteAndHour(s, 2, 4.5f);
  scenes::ShowScene(s, scenes::SceneSetting{});
  EXPECT_NEAR(AltitudeDeg(s, kClouds[1].raDeg * kDeg, kClouds[1].decDeg * kDeg), 30.5, 0.1);
  for (const Cloud& cloud : kClouds) {
    EXPECT_GE(CoreShareFilled(s, cloud), 0.95) << cloud.name;
  }
  const BandCount count = CountMilkyWay(s);
  EXPECT_EQ(count.outside, 0);
  EXPECT_GT(count.inClouds, 0);
}

TEST_F(MagellanicClouds, AreFilledPatchesOnDetailChartsAtEveryZoom) {
  ProgramState& s = State();
  scenes::SetSiteAndHour(s, 2, 4.5f);
  for (const Cloud& cloud : kClouds) {
    for (int zoom = 1; zoom <= 6; ++zoom) {
      scenes::SceneSetting scene;
      scene.chartMode = kDetailView;
      scene.centre = scenes::CentreOn::kSky;
      scene.raDeg = static_cast<float>(cloud.raDeg);
      scene.decDeg = static_cast<float>(cloud.decDeg);
      scene.zoom = zoom;
      scenes::ShowScene(s, scene);
      for (const Cloud& other : kClouds) {
        // The other Cloud, 20 degrees away, is on the widest charts only; where its core is,
        // it is filled too.
        const double share = CoreShareFilled(s, other);
        if (&other == &cloud) {
          EXPECT_GE(share, 0.95) << cloud.name << " zoom " << zoom;
        } else if (share > 0) {
          EXPECT_GE(share, 0.95) << other.name << " on the chart of " << cloud.name;
        }
      }
      EXPECT_EQ(CountMilkyWay(s).outside, 0) << cloud.name << " zoom " << zoom;
    }
  }
}

}  // namespace
}  // namespace skyrond
