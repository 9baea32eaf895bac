// The year chart drawn from a plan made by hand: the month lines where the months begin, one row a
// shower with its activity bar over its dates (two pieces over the year end), its maximum's disc
// on its day in the colour of its moonless hours, and the new and full Moons on their days.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/calendar.h"
#include "astro/instant.h"
#include "data/font_file.h"
#include "sheet/year_chart.h"
#include "test_paths.h"

namespace skyrond {
namespace {

constexpr int kYear = 2026;  // 365 days
constexpr float kZone = 1;

// Julian day (UT) of a local date and time in the zone.
double LocalJd(int month, int day, float hours) {
  return JulianDayOf(LocalInstant({kYear, month, day}, hours, kZone));
}

int DayIndex(int month, int day) {
  return static_cast<int>(JulianDay0(kYear, month, day) - JulianDay0(kYear, 1, 1));
}

ShowerPlan HandMadePlan(const char* code, MonthDay begin, MonthDay end, double maximum,
                        double moonlessHours) {
  ShowerPlan plan;
  plan.shower.record.code = code;
  plan.shower.record.name = "Showers             ";
  plan.shower.record.begin = begin;
  plan.shower.record.end = end;
  plan.maximum = maximum;
  if (moonlessHours > 0) plan.moonless = {{maximum, maximum + moonlessHours / 24}};
  return plan;
}

int Pixel(const Canvas& c, float x, float y) {
  return SheetGetPixel(c, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

class YearChart : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = ReadFontGlyphs(testing::DataFolder() + "pism.dat");
    plans_ = {
        HandMadePlan("AAA", {1, 10}, {1, 20}, LocalJd(1, 15, 12), 0),
        HandMadePlan("BBB", {7, 17}, {8, 24}, LocalJd(8, 13, 3), 1.5),
        HandMadePlan("CCC", {12, 28}, {1, 12}, LocalJd(1, 3, 0.5f), 6),
    };
    phases_ = {{LunarPhase::kNew, LocalInstant({kYear, 3, 19}, 12, kZone)},
               {LunarPhase::kFull, LocalInstant({kYear, 4, 2}, 12, kZone)}};
    chart_ = DrawYearChart(plans_, phases_, kYear, kZone, font_, {"Title", "sub"});
  }

  StrokeFont font_;
  std::vector<ShowerPlan> plans_;
  std::vector<LunarPhaseEvent> phases_;
  Canvas chart_;
};

TEST_F(YearChart, HasTheWidthAndARowForEachShower) {
  EXPECT_EQ(chart_.width, kYearChartWidth);
  EXPECT_EQ(chart_.height, kYearChartHeader + 3 * kYearChartRowHeight + kYearChartFooter);
  // Every second row is shaded across the picture, outside the activity bars.
  EXPECT_EQ(Pixel(chart_, 5, RowY(1, 3) + 10), kChartRowShade);
  EXPECT_EQ(Pixel(chart_, 5, RowY(0, 3) + 10), kSheetBackground);
  EXPECT_EQ(Pixel(chart_, 5, RowY(2, 3) + 10), kSheetBackground);
}

TEST_F(YearChart, MonthLinesStandWhereTheMonthsBegin) {
  const float y = RowY(0, 3) + 10;  // above the bars of the first row
  for (int month = 2; month <= 12; ++month) {
    const float x = DayX(DayIndex(month, 1), 365);
    EXPECT_EQ(Pixel(chart_, x, y), kChartGridColour) << month;
    EXPECT_NE(Pixel(chart_, x + 4, y), kChartGridColour) << month;
  }
}

TEST_F(YearChart, BarsCoverTheActivityAndMarksStandOnTheMaximum) {
  struct Inside {
    int row, month, day;
    bool bar;
  };
  const std::vector<Inside> days = {
      {0, 1, 12, true},
      {0, 1, 25, false},
      {0, 6, 1, false},
      {1, 7, 20, true},
      {1, 8, 20, true},
      {1, 9, 10, false},
      // Over the year end: December's end and January's start, nothing in between.
      {2, 1, 9, true},
      {2, 12, 29, true},
      {2, 6, 1, false},
  };
  for (const Inside& d : days) {
    const float x = DayX(DayIndex(d.month, d.day) + 0.5, 365);
    const float y = RowY(d.row, 3) + 2;
    EXPECT_EQ(Pixel(chart_, x, y) == kChartBarColour, d.bar)
        << "row " << d.row << " " << d.month << "-" << d.day;
  }
  // Each maximum's disc on its day and hour, in the colour of its moonless useful hours.
  const int colours[3] = {kChartNoneColour, kChartShortColour, kChartLongColour};
  for (int row = 0; row < 3; ++row) {
    const double day = plans_[row].maximum + kZone / 24 - JulianDay0(kYear, 1, 1);
    EXPECT_EQ(Pixel(chart_, DayX(day, 365), RowY(row, 3)), colours[row]) << row;
    EXPECT_NE(Pixel(chart_, DayX(day, 365) + 12, RowY(row, 3)), colours[row]) << row;
  }
}

TEST_F(YearChart, MoonsStandOnTheirDaysAlongTheTop) {
  const float y = MoonRowY(3);
  EXPECT_EQ(Pixel(chart_, DayX(DayIndex(3, 19) + 0.5, 365), y), kChartNewMoonColour);
  EXPECT_EQ(Pixel(chart_, DayX(DayIndex(4, 2) + 0.5, 365), y), kChartFullMoonColour);
  EXPECT_EQ(Pixel(chart_, DayX(DayIndex(3, 26) + 0.5, 365), y), kSheetBackground);
}

TEST(YearChartColour, MoonlessHoursChooseTheMark) {
  EXPECT_EQ(MaximumColour(0), kChartNoneColour);
  EXPECT_EQ(MaximumColour(0.1), kChartShortColour);
  EXPECT_EQ(MaximumColour(1.99), kChartShortColour);
  EXPECT_EQ(MaximumColour(2), kChartLongColour);
}

}  // namespace
}  // namespace skyrond
