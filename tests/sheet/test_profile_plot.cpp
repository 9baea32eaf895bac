// The profile plot: each bin's mark, error bar and upper figure where its values say, the
// catalogue's maximum, the UT dates under the axis where the referee's Sun begins each date, and
// a plot without bins.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/instant.h"
#include "astro/planet_file.h"
#include "data/font_file.h"
#include "sheet/profile_plot.h"
#include "test_paths.h"
#include "vmdb_generator.h"

namespace skyrond {
namespace {

const StrokeFont& Font() {
  static const StrokeFont font = ReadFontGlyphs(testing::DataFolder() + "pism.dat");
  return font;
}

const PlanetSeries& Series() {
  static const PlanetSeries series = ReadPlanetSeries(testing::DataFolder() + "planet.dat");
  return series;
}

// The Julian day (UT) in August 2024 at which the referee's Sun stands at `longitudeDeg`.
double SunThere(double longitudeDeg) {
  double jd = 2460534.5;  // 2024-08-12 0h UT
  for (int i = 0; i < 20; ++i) {
    jd -= std::remainder(testing::RefereeSolarLongitude(jd) - longitudeDeg, 360.0) / 0.9856;
  }
  return jd;
}

DatedProfileBin Bin(double from, double to, double longitude, double zhr, double error) {
  DatedProfileBin b;
  b.bin.fromDeg = from;
  b.bin.toDeg = to;
  b.bin.longitudeDeg = longitude;
  if (zhr > 0) {
    b.bin.zhr = zhr;
    b.bin.error = error;
    b.bin.meteors = 10;
  } else {
    b.bin.upperZhr = error;
  }
  b.sunAtLongitude = InstantAt(SunThere(longitude));
  return b;
}

ProfilePlot PerseidsLikePlot() {
  ProfilePlot plot;
  plot.title = "PER Perseids  ZHR profile";
  plot.subtitle = "r 2.20";
  plot.maximumDeg = 140.0;
  plot.monthNames = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  plot.bins = {Bin(139.0, 139.5, 139.3, 40, 4), Bin(139.5, 140.0, 139.8, 90, 6),
               Bin(140.0, 140.5, 140.2, 70, 5), Bin(140.5, 141.0, 140.7, 0, 3),
               Bin(141.0, 141.5, 141.2, 20, 2)};
  return plot;
}

int At(const Canvas& c, float x, float y) {
  return SheetGetPixel(c, SheetRound(x), SheetRound(y));
}

TEST(ProfilePlot, MarksStandWhereTheBinsSay) {
  const ProfilePlot plot = PerseidsLikePlot();
  const Canvas c = DrawProfilePlot(Font(), Series(), plot);
  EXPECT_EQ(c.width, kProfilePlotWidth);
  EXPECT_EQ(c.height, kProfilePlotHeight);
  const ProfilePlotScale s = ScaleOf(plot);
  EXPECT_LT(s.loDeg, 139.0);
  EXPECT_GT(s.hiDeg, 141.5);
  EXPECT_GT(s.topZhr, 96);  // above the highest error bar
  for (const DatedProfileBin& dated : plot.bins) {
    const ProfileBin& b = dated.bin;
    const float x = s.X(b.longitudeDeg);
    if (b.zhr) {
      EXPECT_EQ(At(c, x, s.Y(*b.zhr)), kProfileDataColour) << b.longitudeDeg;
      // The error bar ends at zhr +- error, the bin's bar spans its width.
      const float top = s.Y(*b.zhr + *b.error), bottom = s.Y(*b.zhr - *b.error);
      EXPECT_EQ(At(c, x, top), kProfileDataColour);
      EXPECT_NE(At(c, x, top + 4), kProfileDataColour);
      EXPECT_EQ(At(c, x, bottom), kProfileDataColour);
      EXPECT_NE(At(c, x, bottom - 4), kProfileDataColour);
      EXPECT_EQ(At(c, s.X(b.fromDeg) + 2, s.Y(*b.zhr)), kProfileDataColour);
      EXPECT_EQ(At(c, s.X(b.toDeg) - 2, s.Y(*b.zhr)), kProfileDataColour);
    } else {
      // An open ring around the upper figure.
      const float y = s.Y(*b.upperZhr);
      EXPECT_NE(At(c, x, y), kProfileUpperColour);
      for (const auto& [dx, dy] : {std::pair{6, 0}, {-6, 0}, {0, 6}, {0, -6}}) {
        EXPECT_EQ(At(c, x + dx, y + dy), kProfileUpperColour) << dx << " " << dy;
      }
    }
  }
  // The maximum: a dashed red line from the axis up.
  int red = 0;
  for (float y = s.bottom; y < s.top; ++y) red += At(c, s.X(140.0), y) == kProfileMaximumColour;
  EXPECT_GT(red, 0.4 * (s.top - s.bottom));
}

TEST(ProfilePlot, DatesUnderTheAxisBeginWhereTheSunSays) {
  const ProfilePlot plot = PerseidsLikePlot();
  const Canvas c = DrawProfilePlot(Font(), Series(), plot);
  const ProfilePlotScale s = ScaleOf(plot);
  // 2024-08-12 and 2024-08-13 begin within the axis; a tick under the axis at each.
  for (double jd : {2460534.5, 2460535.5}) {
    const float x = s.X(testing::RefereeSolarLongitude(jd));
    int ticks = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (float y = 0; y < s.bottom; ++y) ticks += At(c, x + dx, y) == kProfileDataColour;
    }
    EXPECT_GE(ticks, 10) << jd;
  }
}

TEST(ProfilePlot, OneBinOfOneIntervalABinEachSideOfTheYearAndNoBinsAtAll) {
  ProfilePlot plot = PerseidsLikePlot();
  plot.bins = {Bin(140.2, 140.2, 140.2, 30, 3)};
  const ProfilePlotScale s = ScaleOf(plot);
  EXPECT_LT(s.loDeg, 140.2);
  EXPECT_GT(s.hiDeg, 140.2);
  const Canvas c = DrawProfilePlot(Font(), Series(), plot);
  EXPECT_EQ(At(c, s.X(140.2), s.Y(30)), kProfileDataColour);
  // Half a year either side of the maximum: the dates under the axis run over the whole year.
  plot.bins = {Bin(-39.5, -39.0, -39.2, 5, 1), Bin(319.0, 319.5, 319.2, 5, 1)};
  const Canvas year = DrawProfilePlot(Font(), Series(), plot);
  EXPECT_EQ(At(year, ScaleOf(plot).X(319.2), ScaleOf(plot).Y(5)), kProfileDataColour);
  plot.bins.clear();
  const Canvas empty = DrawProfilePlot(Font(), Series(), plot);
  EXPECT_EQ(empty.width, kProfilePlotWidth);
}

}  // namespace
}  // namespace skyrond
