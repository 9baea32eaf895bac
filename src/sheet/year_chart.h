// The year chart: a picture of a year's showers to look at. The twelve months run across, one row
// a shower (in the order of the plan) with its activity period as a bar and its maximum as a disc
// coloured by the moonless useful hours of its night (none, under 2, 2 or more); the new and full
// Moons of the year stand along the top, under the month names; a title, a line under it and the
// legend head the picture. Drawn with the stroke font and the sheet's palette on a canvas of
// kYearChartWidth x YearChartHeight(rows).
//
// Layout (pixels, y from the bottom as on every canvas): the year's days run from x = kChartLeft
// (0:00 of 1 January, local time) to kChartRight (0:00 of the next 1 January), so the day d of
// the year (0 for 1 January) covers DayX(d) .. DayX(d + 1); a grid line stands at the left edge
// of every month. Row i (0 the first) has its middle at RowY(i).
#pragma once

#include <string>
#include <vector>

#include "astro/searches.h"
#include "sheet/canvas.h"
#include "sheet/sheet_font.h"
#include "showers/year_plan.h"

namespace skyrond {

constexpr int kYearChartWidth = 1600;
constexpr float kChartLeft = 300;
constexpr float kChartRight = 1580;
constexpr int kYearChartHeader = 200;  // title, legend, months and Moons above the first row
constexpr int kYearChartRowHeight = 28;
constexpr int kYearChartFooter = 20;

// The colours (sheet palette).
constexpr int kChartGridColour = 7;       // the month lines
constexpr int kChartBarColour = 3;        // the activity bars
constexpr int kChartRowShade = 10;        // every second row's background
constexpr int kChartNoneColour = 4;       // a maximum without moonless useful time
constexpr int kChartShortColour = 6;      // under 2 moonless useful hours
constexpr int kChartLongColour = 2;       // 2 hours or more
constexpr int kChartNewMoonColour = 0;    // a filled disc
constexpr int kChartFullMoonColour = 14;  // a disc with a black ring
constexpr float kChartMarkRadius = 7;
constexpr float kChartMoonRadius = 6;

int YearChartHeight(int rows);

// The x of day `dayOfYear` (fractions of a day from 0:00 of 1 January, local time) in a year of
// `daysInYear` days.
float DayX(double dayOfYear, int daysInYear);

// The middle of row i in a chart of `rows` rows.
float RowY(int i, int rows);

// The y of the Moons' row.
float MoonRowY(int rows);

// The colour of a maximum whose night has `moonlessHours` of moonless useful time.
int MaximumColour(double moonlessHours);

struct YearChartTexts {
  std::string title;     // "Meteor showers 2026 - Calar Alto"
  std::string subtitle;  // the site, the zone and the settings
};

// The chart of the plans (in their order) of `year` at a site in zone `timeZone`, with the
// Moons of `phases`.
Canvas DrawYearChart(const std::vector<ShowerPlan>& plans,
                     const std::vector<LunarPhaseEvent>& phases, int year, float timeZone,
                     const StrokeFont& font, const YearChartTexts& texts);

}  // namespace skyrond
