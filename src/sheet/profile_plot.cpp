/*
 * Draws the ZHR profile onto a fresh canvas. ScaleOf turns the bins into value ranges, two Axis
 * values map those to pixels with round tick steps, and grid, dates, maximum and bins are then
 * drawn over one another in that order. Longitudes stay continuous throughout and are brought back
 * into the circle only for labels. The canvas keeps its pen colour and width between calls, so a
 * shape takes whatever was set last.
 */
#include "sheet/profile_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/site.h"
#include "astro/sun_place.h"
#include "astro/time_scales.h"
#include "sheet/sheet_shapes.h"
#include "showers/profile_intervals.h"

namespace skyrond {
namespace {

// The plot area, pixels from the bottom left.
constexpr float kLeft = 130, kRight = 1160, kBottom = 240, kTop = 640;
constexpr float kLabelScale = 2.5f, kTitleScale = 3.5f;
constexpr int kInk = 0, kGridColour = 13;
constexpr float kCharacterUnits = 6;  // a glyph's advance in glyph units
constexpr int kMostLongitudeTicks = 12, kMostZhrTicks = 8;

// A value axis mapped onto pixels p0..p1, with ticks `step` apart.
struct Axis {
  double lo = 0, hi = 1, step = 1;
  float p0 = 0, p1 = 1;
  // Values outside lo..hi land outside p0..p1, as nothing is clamped; hi must differ from lo.
  float At(double v) const { return p0 + static_cast<float>((v - lo) / (hi - lo)) * (p1 - p0); }
};

// 1, 2 or 5 times a power of ten: the smallest such step with at most `most` steps over `span`.
double NiceStep(double span, int most) {
  // The span must be above zero for the logarithm. A span of 5 with most 12 gives raw 0.417 and
  // power 0.1, and 0.5 is the first candidate to reach it.
  const double raw = span / most;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10 * power;
}

float TextWidth(const std::string& text, float scale) {
  return static_cast<float>(text.size()) * kCharacterUnits * scale;
}

std::string Number(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// The decimals a tick label of this step needs.
int Decimals(double step) {
  // A step of 0.05 gives 1.3, rounded up to 2 decimals. The 1e-9 keeps a step such as 0.1 from
  // gaining a decimal through rounding error in the logarithm.
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

Axis LongitudeAxis(const ProfilePlotScale& s) {
  return {s.loDeg, s.hiDeg, NiceStep(s.hiDeg - s.loDeg, kMostLongitudeTicks), s.left, s.right};
}

Axis ZhrAxis(const ProfilePlotScale& s) {
  return {0, s.topZhr, NiceStep(s.topZhr, kMostZhrTicks), s.bottom, s.top};
}

void Line(Canvas& c, int colour, int pen, float x1, float y1, float x2, float y2) {
  c.penColour = colour;
  c.penWidth = pen;
  SheetLine(c, x1, y1, x2, y2);
}

void Text(const StrokeFont& font, Canvas& c, float x, float y, int colour, const std::string& text,
          float scale = kLabelScale) {
  WriteCanvasText(font, c, x, y, colour, text, scale, 2);
}

void DrawGrid(const StrokeFont& font, Canvas& c, const Axis& x, const Axis& y) {
  const int xDecimals = Decimals(x.step);
  // Starts at the first multiple of the step inside the axis: from 138.3 with step 0.5 that is
  // 138.5.
  for (double v = std::ceil(x.lo / x.step) * x.step; v <= x.hi; v += x.step) {
    const float px = x.At(v);
    Line(c, kGridColour, 1, px, kBottom, px, kTop);
    Line(c, kInk, 2, px, kBottom - 10, px, kBottom);
    const std::string label = Number(LongitudeInCircle(v), xDecimals);
    Text(font, c, px - TextWidth(label, kLabelScale) / 2, kBottom - 40, kInk, label);
  }
  for (double v = 0; v <= y.hi; v += y.step) {
    const float py = y.At(v);
    Line(c, kGridColour, 1, kLeft, py, kRight, py);
    Line(c, kInk, 2, kLeft - 10, py, kLeft, py);
    const std::string label = Number(v, Decimals(y.step));
    Text(font, c, kLeft - 20 - TextWidth(label, kLabelScale), py - 7, kInk, label);
  }
  c.penColour = kInk;
  c.penWidth = 2;
  SheetRectangle(c, kLeft, kBottom, kRight, kTop);
  Text(font, c, 20, kTop + 15, kInk, "ZHR");
  const std::string caption = "solar longitude J2000 in degrees";
  Text(font, c, (kLeft + kRight - TextWidth(caption, kLabelScale)) / 2, kBottom - 145, kInk,
       caption);
}

// A tick under the axis where each UT date begins, with the date, as far as the labels fit.
void DrawDates(const StrokeFont& font, Canvas& c, const Axis& x, const PlanetSeries& series,
               const ProfilePlot& plot) {
  // The first bin ties longitude to time, and the dates are counted from its instant. The caller
  // must have ruled out empty bins.
  const DatedProfileBin& first = plot.bins.front();
  const double anchor = JulianDayOf(first.sunAtLongitude);
  const auto longitudeAt = [&](double jd) {
    const TimeScales t = TimeScalesAt(InstantAt(jd), Site{});
    return ContinuousLongitude(SunAt(series, t, Site{}).solarLongitude, plot.maximumDeg);
  };
  // The Sun moves at least 0.95 degrees a day: the dates from firstDay on cover the axis.
  const double firstDay =
      std::floor(anchor - 0.5) + 0.5 - std::ceil((first.bin.longitudeDeg - x.lo) / 0.95) - 1;
  // Julian days change at noon, so a UT date begins at a half. For anchor 2454324.8, a first bin 2
  // degrees inside the axis and an axis 10 degrees long, firstDay is 2454320.5 and days is 16.
  const int days = static_cast<int>(std::ceil((anchor - firstDay) + (x.hi - x.lo) / 0.95)) + 1;
  const double dayPixels = 0.98 * (x.p1 - x.p0) / (x.hi - x.lo);
  // On an axis of 10 degrees a day takes about 101 pixels and a label with its margin 117, so
  // every second date is labelled.
  const int every =
      std::max(1, static_cast<int>(std::ceil(TextWidth("Aug 12", kLabelScale) * 1.3 / dayPixels)));
  const float y = kBottom - 100;
  Text(font, c, 20, y, kProfileDataColour, "UT");
  for (int day = 0; day <= days; ++day) {
    const double jd0 = firstDay + day;
    const double lambda = longitudeAt(jd0);
    if (lambda > x.hi) break;
    if (lambda < x.lo) continue;
    const float px = x.At(lambda);
    Line(c, kProfileDataColour, 2, px, y + 22, px, y + 37);
    const CalendarDate date = CalendarDateOf(jd0);
    const std::string label = plot.monthNames[date.month] + " " + std::to_string(date.day);
    // jd0 ends in .5, so adding 0.5 gives a whole day number, and the choice of labelled dates
    // does not shift with the axis start. A date without a label keeps its tick.
    if (static_cast<long>(jd0 + 0.5) % every != 0 ||
        px + 6 + TextWidth(label, kLabelScale) > kProfilePlotWidth) {
      continue;
    }
    Text(font, c, px + 6, y, kProfileDataColour, label);
  }
}

void DrawMaximum(const StrokeFont& font, Canvas& c, const Axis& x, const ProfilePlot& plot) {
  if (plot.maximumDeg < x.lo || plot.maximumDeg > x.hi) return;
  const float px = x.At(plot.maximumDeg);
  for (float py = kBottom; py < kTop; py += 20) {
    Line(c, kProfileMaximumColour, 2, px, py, px, std::min(py + 12, kTop));
  }
  const std::string label = "maximum " + Number(LongitudeInCircle(plot.maximumDeg), 2);
  // The label moves to the left of the line when it would reach the right edge: "maximum 140.00"
  // takes 210 pixels, so this happens from px 940 on.
  const float lx = px + 10 + TextWidth(label, kLabelScale) < kRight
                       ? px + 10
                       : px - 10 - TextWidth(label, kLabelScale);
  Text(font, c, lx, kTop - 30, kProfileMaximumColour, label);
}

void DrawBins(Canvas& c, const Axis& x, const Axis& y, const ProfilePlot& plot) {
  for (const DatedProfileBin& dated : plot.bins) {
    const ProfileBin& b = dated.bin;
    const float px = x.At(b.longitudeDeg);
    // A bin with a ZHR must also carry its error, and one without must carry an upper figure;
    // ScaleOf relies on the same.
    if (b.zhr) {
      const float py = y.At(*b.zhr);
      // The lower end stops at zero: a ZHR of 3 with an error of 4 gives a bar from 0 to 7.
      const float low = y.At(std::max(0.0, *b.zhr - *b.error)), high = y.At(*b.zhr + *b.error);
      Line(c, kProfileDataColour, 1, x.At(b.fromDeg), py, x.At(b.toDeg), py);
      Line(c, kProfileDataColour, 2, px, low, px, high);
      Line(c, kProfileDataColour, 2, px - 5, low, px + 5, low);
      Line(c, kProfileDataColour, 2, px - 5, high, px + 5, high);
      c.penColour = kProfileDataColour;
      SheetDisc(c, px, py, 5);
    } else {
      c.penColour = kProfileUpperColour;
      c.penWidth = 2;
      SheetCircle(c, px, y.At(*b.upperZhr), 6);
    }
  }
}

// The marks repeat the sizes and colours of DrawBins and have to change with them.
void DrawKey(const StrokeFont& font, Canvas& c) {
  const float y = 30;
  c.penColour = kProfileDataColour;
  SheetDisc(c, 40, y + 7, 5);
  Text(font, c, 60, y, kInk, "ZHR with its error");
  c.penColour = kProfileUpperColour;
  c.penWidth = 2;
  SheetCircle(c, 420, y + 7, 6);
  Text(font, c, 440, y, kInk, "upper figure, no meteors");
  Line(c, kProfileMaximumColour, 2, 880, y, 880, y + 15);
  Text(font, c, 895, y, kInk, "maximum of the list");
}

}  // namespace

float ProfilePlotScale::X(double longitudeDeg) const {
  return left + static_cast<float>((longitudeDeg - loDeg) / (hiDeg - loDeg)) * (right - left);
}

float ProfilePlotScale::Y(double zhr) const {
  return bottom + static_cast<float>(zhr / topZhr) * (top - bottom);
}

// Needs at least one bin. topZhr starts at 1, so the ZHR axis keeps a height even when the figures
// are all zero.
ProfilePlotScale ScaleOf(const ProfilePlot& plot) {
  ProfilePlotScale s{
      plot.bins.front().bin.fromDeg, plot.bins.front().bin.toDeg, 1, kLeft, kRight, kBottom, kTop};
  for (const DatedProfileBin& b : plot.bins) {
    s.loDeg = std::min(s.loDeg, b.bin.fromDeg);
    s.hiDeg = std::max(s.hiDeg, b.bin.toDeg);
    s.topZhr = std::max(s.topZhr, b.bin.zhr ? *b.bin.zhr + *b.bin.error : *b.bin.upperZhr);
  }
  // Bins spanning 20 degrees get 0.4 on either side; the floor of 0.05 keeps the span above zero
  // even for a single bin of no width.
  const double pad = std::max(0.02 * (s.hiDeg - s.loDeg), 0.05);
  s.loDeg -= pad;
  s.hiDeg += pad;
  s.topZhr *= 1.08;
  return s;
}

Canvas DrawProfilePlot(const StrokeFont& font, const PlanetSeries& series,
                       const ProfilePlot& plot) {
  Canvas c = MakeCanvas(kProfilePlotWidth, kProfilePlotHeight);
  Text(font, c, 40, kProfilePlotHeight - 60, kInk, plot.title, kTitleScale);
  Text(font, c, 40, kProfilePlotHeight - 100, kInk, plot.subtitle);
  DrawKey(font, c);
  // Title and key are already drawn; ScaleOf and DrawDates, which read the first bin, are not
  // reached.
  if (plot.bins.empty()) {
    Text(font, c, kLeft, (kBottom + kTop) / 2, kInk, "no interval of the shower is used");
    return c;
  }
  const ProfilePlotScale scale = ScaleOf(plot);
  const Axis x = LongitudeAxis(scale), y = ZhrAxis(scale);
  DrawGrid(font, c, x, y);
  DrawDates(font, c, x, series, plot);
  DrawMaximum(font, c, x, plot);
  DrawBins(c, x, y, plot);
  return c;
}

}  // namespace skyrond
