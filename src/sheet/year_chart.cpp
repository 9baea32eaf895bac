/*
 * Places everything by two scales: PlotTop, fixed by the row count, anchors the plot's heights,
 * and DayX turns a local day of the year into pixels. DrawYearChart settles the number of rows and
 * the length of the year, then hands one canvas to the drawing helpers in turn. Later steps paint
 * over earlier ones, so the row shades must go before the grid, the labels, the bars and the
 * discs. The pen's colour and width live in the canvas and pass from helper to helper.
 */
#include "sheet/year_chart.h"

#include <algorithm>

#include "astro/calendar.h"
#include "sheet/sheet_shapes.h"
#include "sheet/sheet_texts.h"

namespace skyrond {
namespace {

constexpr float kTextScale = 2;  // 12 pixels a character
constexpr int kTextPen = 2;
constexpr float kTitleScale = 3;
constexpr int kTitlePen = 3;
// At kTextScale 2 a capital is 12 pixels high, so this number is also half its height in pixels.
// Month names and row labels are lowered by it to centre them, which holds only while the scale
// stays 2.
constexpr float kGlyphHeight = 6;  // glyph units from the baseline to the top of a capital
constexpr float kBarHalfHeight = 4;
constexpr float kLabelX = 12;
constexpr int kTextColour = 0;
constexpr int kFrameColour = 0;

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The y of the top of the plot (the first row's upper edge).
float PlotTop(int rows) {
  // With 10 rows the chart is 500 high and the plot's top is at 300; the rows take 280 below it
  // and leave the footer of 20.
  return static_cast<float>(YearChartHeight(rows) - kYearChartHeader);
}

float MonthRowY(int rows) {
  return PlotTop(rows) + 52;
}

// Days from 0:00 of 1 January (local) of `year` to the Julian day `jd` (UT).
double DayOfYear(double jd, int year, float timeZone) {
  // The zone is added as hours east: at +1, 23:30 UT on 31 December of the year before gives about
  // 0.02, already 1 January.
  return jd + static_cast<double>(timeZone) / 24 - JulianDay0(year, 1, 1);
}

double DayOfYear(const MonthDay& d, int year) {
  return JulianDay0(year, d.month, d.day) - JulianDay0(year, 1, 1);
}

// A text whose middle stands at x.
void CentredText(Canvas& c, const StrokeFont& font, float x, float y, std::string_view text) {
  WriteCanvasText(font, c, x - SheetTextAdvance(text, kTextScale) / 2, y, kTextColour, text,
                  kTextScale, kTextPen);
}

void DrawMonths(Canvas& c, const StrokeFont& font, int rows, int days, int year) {
  const float top = PlotTop(rows);
  const float bottom = RowY(rows - 1, rows) - kYearChartRowHeight / 2.0f;
  c.penWidth = 1;
  for (int m = 1; m <= 12; ++m) {
    const double start = JulianDay0(year, m, 1) - JulianDay0(year, 1, 1);
    // For December this asks for month 13, which has to come out as the next 1 January for the
    // name to stand in mid-month.
    const double end = JulianDay0(year, m + 1, 1) - JulianDay0(year, 1, 1);
    c.penColour = kChartGridColour;
    // The line starts 82 above the plot's top, so it parts the month names and the Moons as well
    // as the rows.
    SheetLine(c, DayX(start, days), MonthRowY(rows) + 30, DayX(start, days), bottom);
    CentredText(c, font, DayX((start + end) / 2, days), MonthRowY(rows) - kGlyphHeight,
                kMonthNames[m - 1]);
  }
  c.penColour = kFrameColour;
  SheetRectangle(c, kChartLeft, bottom, kChartRight, top);
}

// A phase other than kNew is coloured as a full Moon, so the list must hold new and full Moons
// alone.
void DrawMoons(Canvas& c, const std::vector<LunarPhaseEvent>& phases, int rows, int days, int year,
               float timeZone) {
  const float y = MoonRowY(rows);
  for (const LunarPhaseEvent& phase : phases) {
    const float x = DayX(DayOfYear(JulianDayOf(phase.at), year, timeZone), days);
    c.penColour = phase.phase == LunarPhase::kNew ? kChartNewMoonColour : kChartFullMoonColour;
    SheetDisc(c, x, y, kChartMoonRadius);
    c.penColour = kFrameColour;
    c.penWidth = 1;
    SheetCircle(c, x, y, kChartMoonRadius + 1);
  }
}

// The activity period as one bar, or two for a period over the year end.
void DrawActivity(Canvas& c, const ShowerRecord& shower, float y, int days, int year) {
  const double begin = DayOfYear(shower.begin, year);
  // The last day counts in full, so the bar runs to the start of the day after: 10 to 12 January
  // is 9 to 12.
  const double end = DayOfYear(shower.end, year) + 1;
  c.penColour = kChartBarColour;
  const auto bar = [&](double from, double to) {
    SheetFillBox(c, DayX(from, days), y - kBarHalfHeight, DayX(to, days) - 1, y + kBarHalfHeight);
  };
  // In a 365-day year, 28 December to 12 January has begin 361 and end 12, and becomes the bars 0
  // to 12 and 361 to 365.
  if (end > begin) {
    bar(begin, end);
  } else {
    bar(0, end);
    bar(begin, days);
  }
}

// Every second row on a shade, so that a row is easy to follow across.
void ShadeRows(Canvas& c, int rows) {
  c.penColour = kChartRowShade;
  for (int i = 1; i < rows; i += 2) {
    const float y = RowY(i, rows);
    // The added 1 keeps the shade off the edge shared with the row below.
    SheetFillBox(c, 0, y - kYearChartRowHeight / 2.0f + 1, kYearChartWidth - 1,
                 y + kYearChartRowHeight / 2.0f);
  }
}

void DrawRow(Canvas& c, const StrokeFont& font, const ShowerPlan& plan, int i, int rows, int days,
             int year, float timeZone) {
  const float y = RowY(i, rows);
  const std::string label =
      plan.shower.record.code + "  " + DecodedShowerName(plan.shower.record.name);
  WriteCanvasText(font, c, kLabelX, y - kGlyphHeight, kTextColour, label, kTextScale, kTextPen);
  DrawActivity(c, plan.shower.record, y, days, year);
  // Local time can carry a maximum out of the year: 23:30 UT on 31 December at zone +1 gives
  // 365.02 in a 365-day year and is held at 365, on the frame.
  const double day = std::clamp(DayOfYear(plan.maximum, year, timeZone), 0.0, double(days));
  const float x = DayX(day, days);
  c.penColour = MaximumColour(HoursOf(plan.moonless));
  SheetDisc(c, x, y, kChartMarkRadius);
  c.penColour = kFrameColour;
  c.penWidth = 1;
  SheetCircle(c, x, y, kChartMarkRadius + 1);
}

// What the marks mean, at the right of the title.
void DrawLegend(Canvas& c, const StrokeFont& font, int rows) {
  const float y = PlotTop(rows) + 96;
  constexpr std::string_view kMarks = "Maximum with moonless useful time";
  WriteCanvasText(font, c, kLabelX, y, kTextColour, kMarks, kTextScale, kTextPen);
  float x = kLabelX + SheetTextAdvance(kMarks, kTextScale) + 16;
  // Draws at x and then moves x past its own text, so the calls stand from left to right in their
  // order. The 46 is the 22 before the text and a gap of 24.
  const auto mark = [&](int colour, const char* text) {
    c.penColour = colour;
    SheetDisc(c, x + 8, y + 6, kChartMarkRadius);
    c.penColour = kFrameColour;
    c.penWidth = 1;
    SheetCircle(c, x + 8, y + 6, kChartMarkRadius + 1);
    WriteCanvasText(font, c, x + 22, y, kTextColour, text, kTextScale, kTextPen);
    x += 46 + SheetTextAdvance(text, kTextScale);
  };
  mark(kChartNoneColour, "none");
  mark(kChartShortColour, "under 2 h");
  mark(kChartLongColour, "2 h or more");
  c.penColour = kChartBarColour;
  SheetFillBox(c, x, y + 6 - kBarHalfHeight, x + 30, y + 6 + kBarHalfHeight);
  WriteCanvasText(font, c, x + 40, y, kTextColour, "activity", kTextScale, kTextPen);
  x += 40 + SheetTextAdvance("activity", kTextScale) + 32;
  mark(kChartNewMoonColour, "new Moon");
  mark(kChartFullMoonColour, "full Moon");
}

}  // namespace

int YearChartHeight(int rows) {
  return kYearChartHeader + std::max(rows, 1) * kYearChartRowHeight + kYearChartFooter;
}

float DayX(double dayOfYear, int daysInYear) {
  // A day is about 3.5 pixels wide. Days outside 0 to daysInYear are not clamped and land outside
  // the plot.
  return kChartLeft + static_cast<float>(dayOfYear / daysInYear) * (kChartRight - kChartLeft);
}

float RowY(int i, int rows) {
  return PlotTop(rows) - (static_cast<float>(i) + 0.5f) * kYearChartRowHeight;
}

float MoonRowY(int rows) {
  return PlotTop(rows) + 18;
}

int MaximumColour(double moonlessHours) {
  // The bound of 2 belongs to the upper class: 1.9 gives kChartShortColour, 2.0 kChartLongColour.
  if (moonlessHours <= 0) return kChartNoneColour;
  return moonlessHours < 2 ? kChartShortColour : kChartLongColour;
}

Canvas DrawYearChart(const std::vector<ShowerPlan>& plans,
                     const std::vector<LunarPhaseEvent>& phases, int year, float timeZone,
                     const StrokeFont& font, const YearChartTexts& texts) {
  // An empty plan still gets one blank row, the same minimum as in YearChartHeight, so the frame
  // keeps a height.
  const int rows = std::max(static_cast<int>(plans.size()), 1);
  const int days = static_cast<int>(JulianDay0(year + 1, 1, 1) - JulianDay0(year, 1, 1));
  Canvas c = MakeCanvas(kYearChartWidth, YearChartHeight(rows));
  const float top = static_cast<float>(c.height);
  WriteCanvasText(font, c, kLabelX, top - 40, kTextColour, texts.title, kTitleScale, kTitlePen);
  WriteCanvasText(font, c, kLabelX, top - 72, kTextColour, texts.subtitle, kTextScale, kTextPen);
  DrawLegend(c, font, rows);
  ShadeRows(c, rows);
  DrawMonths(c, font, rows, days, year);
  DrawMoons(c, phases, rows, days, year, timeZone);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    DrawRow(c, font, plans[i], static_cast<int>(i), rows, days, year, timeZone);
  }
  return c;
}

}  // namespace skyrond
