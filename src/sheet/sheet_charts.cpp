/*
 * Draws the sheet's four sky charts by running one shared chart view through each in turn. A chart
 * first sets its instant, centre and scale, then paints from back to front: Milky Way, lines,
 * stars, radiants and last its frame. The view, the projected stars and the canvas clipping live
 * in the SheetDrawing and are overwritten by the next chart, so nothing drawn later may count on
 * an earlier chart's projection. Clipping is switched off for rims, frames and outside labels and
 * is left off at the end.
 */
#include "sheet/sheet_charts.h"

#include <array>
#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/time_scales.h"
#include "chart/chart_projection_use.h"
#include "chart/star_layer.h"
#include "sheet/sheet_layers.h"
#include "sheet/sheet_progress.h"
#include "sheet/sheet_shapes.h"

namespace skyrond {
namespace {

constexpr float kAllSkyScale = 140;
constexpr float kAllSkyFieldDeg = 95;
constexpr float kDetailScale = 800;
constexpr float kDetailFieldDeg = 55;
constexpr float kAllSkyY = 1240;
constexpr std::array<float, 3> kAllSkyX = {840, 1295, 1750};
constexpr std::array<const char*, 3> kAllSkyTimes = {"21 00 ", "00 00 ", "03 00 "};
// Hours from 24 on carry the charts into the next morning without changing the date given to
// SkyClock.
constexpr std::array<float, 3> kAllSkyHours = {21, 24, 27};  // of the clock's date
constexpr float kDetailX = 1280, kDetailY = 500;
constexpr int kDetailLeft = 620, kDetailRight = 1940, kDetailBottom = 50, kDetailTop = 950;
// Sheet colours.
constexpr int kMilkyWayColour = 60;
constexpr int kFigureColour = 62;

// Sets neither instant nor centre; the callers do that with SetChartInstant and SetChartCentre.
void SetView(SheetChart& chart, int mode, float scale, float fieldDeg, float x, float y) {
  ChartView& v = chart.view;
  chart.viewMode = mode;
  v.target = ChartTarget::kSheet;
  v.scale = scale;
  v.fieldRadiusDeg = fieldDeg;
  v.fieldCos = std::cos(DegToRad(fieldDeg));
  v.sheetCentreX = x;
  v.sheetCentreY = y;
}

// The colour of a shower on the charts: its own, or red for the selected one.
int ShowerColour(const ProgramState& s, const SheetShower& shower) {
  return shower.entry == static_cast<int>(s.selectedShower) ? kSheetPickedColour : shower.colour;
}

void AllSkyRadiants(const ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  c.penWidth = 1;
  for (const SheetShower& shower : SheetShowers(s)) {
    const int i = shower.entry;
    ChartPoint p;
    if (!s.radiants.known[i] || !SheetProjectMark(d, s.radiants.ra[i], s.radiants.dec[i], p)) {
      continue;
    }
    c.penColour = ShowerColour(s, shower);
    // Three rings one pixel apart read as one thick ring.
    for (float r : {6.0f, 5.0f, 4.0f}) SheetCircle(c, p.x, p.y, r);
  }
  ChartPoint p;
  if (SheetProjectMark(d, s.sunMoon.antRA, s.sunMoon.antDec, p)) {
    c.penColour = kSheetAntihelionColour;
    SheetCircle(c, p.x, p.y, 12);
  }
}

// The chart of hour kAllSkyHours[n] of the clock's date.
void AllSkyChart(ProgramState& s, SheetDrawing& d, int n) {
  SheetCanvas& c = d.canvas;
  const float cx = kAllSkyX[n], cy = kAllSkyY;
  c.clipMode = kClipCircle;
  c.clipCentreX = cx;
  c.clipCentreY = cy;
  const Site site = SiteOf(s);
  const SkyClock at{s.clock.day, s.clock.month, s.clock.year, kAllSkyHours[n], 0};
  SetChartInstant(d.chart.view, TimeScalesAt(InstantOfClock(at, site.timeZone), site), site);
  // The zenith depends on the site and the instant, so the instant must be set first.
  const Equatorial zenith = ChartEquatorial(d.chart.view, kPi / 2, 0);
  SetChartCentre(d.chart.view, zenith.ra, zenith.dec);
  SetView(d.chart, kAllSkyView, kAllSkyScale, kAllSkyFieldDeg, cx, cy);

  c.penColour = kMilkyWayColour;
  c.penWidth = 1;
  SheetMilkyWayOutlines(s, d);
  // The rim in the Milky Way's colour, drawn unclipped, closes the outlines cut at the circle
  // before the fills run.
  c.clipMode = kClipNone;
  SheetCircle(c, cx, cy, kSheetClipRadius);
  c.clipMode = kClipCircle;
  SheetMilkyWayFills(s, d);

  SheetEcliptic(d);
  c.penColour = kFigureColour;
  SheetFigures(s, d);
  // SheetStars takes its stars from the chart, so they are projected anew for this view.
  d.chart.stars = ProjectedStars(s, d.chart.view, d.chart.viewMode);
  SheetStars(d, false);
  AllSkyRadiants(s, d);

  c.clipMode = kClipNone;
  c.penColour = kSheetFrameColour;
  c.penWidth = 2;
  // Covers the rim drawn earlier with the same circle in the frame colour.
  SheetCircle(c, cx, cy, kSheetClipRadius);
  SheetWrite(s, d, cx - 3, cy + 226, 0, "N");
  SheetWrite(s, d, cx - 3, cy - 237, 0, "S");
  if (n == 0) SheetWrite(s, d, cx - 232, cy - 4, 0, "E");
  if (n == 2) SheetWrite(s, d, cx + 228, cy - 4, 0, "W");
  // Stands at y 963, just above the detail chart, whose top edge is at 950.
  if (n == 1) SheetWrite(s, d, cx - 3, cy - 277, 0, "N");
  SheetWrite(s, d, cx + 105, cy - 220, kSheetFrameColour,
             std::string(kAllSkyTimes[n]) + s.site.zoneAbbreviation);
  SheetProgress(s, c);
}

void DetailRadiants(const ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  const float scale = d.chart.view.scale;
  for (const SheetShower& shower : SheetShowers(s)) {
    const int i = shower.entry;
    ChartPoint p;
    if (!s.radiants.known[i] || !SheetProject(d, s.radiants.ra[i], s.radiants.dec[i], p)) {
      continue;
    }
    const int colour = ShowerColour(s, shower);
    c.penColour = colour;
    c.penWidth = 1;
    // At scale 800 the radii are about 36.4, 34.4 and 32.4 pixels.
    for (float less : {0.0f, 2.0f, 4.0f}) SheetCircle(c, p.x, p.y, scale / 22 - less);
    // The entry is a place in the active list; the catalogue slot it leads to holds the code.
    const int slot = s.activeShowers.entries[i];
    SheetWrite(s, d, p.x - 13, p.y - 5, colour, s.catalogue.slots[slot].code);
  }
  ChartPoint p;
  if (SheetProject(d, s.sunMoon.antRA, s.sunMoon.antDec, p)) {
    c.penColour = kSheetAntihelionColour;
    c.penWidth = 1;
    SheetCircle(c, p.x, p.y, scale / 11);
    SheetCircle(c, p.x, p.y, scale / 11 - 2);
    SheetWrite(s, d, p.x - 12, p.y - 3, kSheetAntihelionColour, "ANT");
  }
}

}  // namespace

Equatorial SheetDetailCentre(const ProgramState& s) {
  const int i = static_cast<int>(s.selectedShower);
  // Entries count from 1; a selection outside the list gives a default place instead of an index
  // out of range.
  if (i < 1 || i > kMaxActive) return {};
  return {s.radiants.ra[i], s.radiants.dec[i]};
}

void DrawSheetAllSkyCharts(ProgramState& s, SheetDrawing& d) {
  for (int n = 0; n < 3; ++n) AllSkyChart(s, d, n);
}

void DrawSheetDetailChart(ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  SetChartInstant(d.chart.view, TimeScalesOf(s), SiteOf(s));
  SetView(d.chart, kDetailView, kDetailScale, kDetailFieldDeg, kDetailX, kDetailY);
  const Equatorial centre = SheetDetailCentre(s);
  SetChartCentre(d.chart.view, centre.ra, centre.dec);
  // These edges stay on the canvas afterwards; only the clip mode is reset, so a later rectangle
  // clip must set its own.
  c.clipLeft = kDetailLeft;
  c.clipRight = kDetailRight;
  c.clipBottom = kDetailBottom;
  c.clipTop = kDetailTop;
  c.clipMode = kClipRectangle;
  c.penWidth = 1;

  c.penColour = kMilkyWayColour;
  SheetMilkyWayOutlines(s, d);
  // As in the all-sky charts, the frame closes the cut outlines before the fills.
  c.clipMode = kClipNone;
  SheetRectangle(c, kDetailLeft, kDetailBottom, kDetailRight, kDetailTop);
  c.clipMode = kClipRectangle;
  SheetMilkyWayFills(s, d);
  SheetProgress(s, c);

  c.penColour = 3;
  SheetBoundaries(s, d);
  SheetConstellationNames(s, d);
  SheetProgress(s, c);

  SheetGrid(s, d);
  SheetEcliptic(d);
  SheetProgress(s, c);

  c.penColour = kFigureColour;
  SheetFigures(s, d);
  d.chart.stars = ProjectedStars(s, d.chart.view, d.chart.viewMode);
  SheetStars(d, true);
  SheetProgress(s, c);

  DetailRadiants(s, d);
  c.clipMode = kClipNone;
  c.penColour = kSheetFrameColour;
  c.penWidth = 2;
  SheetRectangle(c, kDetailLeft, kDetailBottom, kDetailRight, kDetailTop);
}

}  // namespace skyrond
