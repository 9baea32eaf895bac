// The Milky Way is filled inside its outline and never leaks over the sky: in every view, at every
// zoom, for many centres and times, no Milky Way pixel lies farther from the galactic equator than
// the band's outline reaches, and the band covers a share of the sky that a leak would break.
#include <gtest/gtest.h>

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

struct BandCount {
  int inBand = 0;   // Milky Way pixels within the band's limits
  int outside = 0;  // Milky Way pixels beyond them: a leak
  int sky = 0;      // pixels of the sky (not ground) in the chart
};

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
    } else {
      ++count.outside;
    }
  });
  return count;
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

}  // namespace
}  // namespace skyrond
