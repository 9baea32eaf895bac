#include "chart/sky_chart.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"
#include "chart/bodies_layer.h"
#include "chart/chart_frame.h"
#include "chart/chart_projection_use.h"
#include "chart/constellation_layers.h"
#include "chart/grid_layer.h"
#include "chart/night_graph.h"
#include "chart/star_layer.h"
#include "core/pointer.h"

namespace skyrond {
namespace {

// The strip above the chart that the detail chart fills with the selected shower's row: the
// row's block (x -312..-137, 17 pixels high) with its top-left corner here.
constexpr float kStripLeft = 5, kStripTop = 208;
constexpr float kRowLeft = -312, kRowRight = -137, kRowHeight = 16;

// Chart contents of the four equipment levels: grid, boundaries, Milky Way, figures.
constexpr int kEquipment[4][4] = {{-1, -1, 1, 1}, {-1, 1, 1, 1}, {1, -1, -1, 1}, {-1, -1, -1, -1}};

// The all-sky view's ground outside the horizon circle: what fills in colour 10 from the chart's
// corners up to the circle cover. Nothing else on the chart keeps the circle's colour 8 (a star's
// disc and the Sun lose their grey first coat), so the fills cover the same pixels at every
// redraw: the pixels outside the circle within the chart's clip rectangle, found once.
const PixelSpans& GroundOutsideHorizon(const Screen& scr) {
  static const PixelSpans spans = scr.SpansOutsideCircle(95, -28, 200);
  return spans;
}

void ApplyOptions(ProgramState& s) {
  ChartOptions& o = s.chartOptions;
  // Icon 3 steps the level up; 5 wraps to 1. A level below 1 cannot index the presets either.
  if (o.equipmentLevel > 4 || o.equipmentLevel < 1) o.equipmentLevel = 1;
  const int* level = kEquipment[o.equipmentLevel - 1];
  o.showGrid = level[0];
  o.showBoundaries = level[1];
  o.showMilkyWay = level[2];
  o.showFigures = level[3];
  if (s.zoomStep < 1) s.zoomStep = 1;
  if (s.zoomStep > 6) s.zoomStep = 6;
  if (o.lmAreasOn == 1 && s.chartMode == kDetailView) o.showBoundaries = 1;
}

// The all-sky view has no selected-shower strip: what a detail chart left there is cleared to
// the page's background.
void ClearSelectedShowerStrip(Screen& scr) {
  scr.DrawLine(kStripLeft, kStripTop - kRowHeight, kStripLeft + (kRowRight - kRowLeft), kStripTop,
               0, LineShape::kFilledBox);
}

void SetUpAllSky(ProgramState& s) {
  ChartView& v = s.chartView;
  ClearSelectedShowerStrip(s.screen);
  s.zoomStep = 1;
  v.scale = 127;
  v.fieldRadiusDeg = 95;
  v.fieldCos = std::cos(DegToRad(95));
  Equatorial zenith = ChartEquatorial(v, static_cast<float>(s.pi / 2), 0);
  SetChartCentre(v, zenith.ra, zenith.dec);
}

void SetUpDetail(ProgramState& s) {
  ChartView& v = s.chartView;
  Screen& scr = s.screen;
  v.scale = s.chartScale;
  v.fieldRadiusDeg = 100 - 10.0f * s.zoomStep;
  v.fieldCos = std::cos(DegToRad(v.fieldRadiusDeg));
  SetChartCentre(v, v.centreRa, v.centreDec);
  scr.SetTextColour(4);
  DrawSelectedShowerStrip(s);
  scr.DrawLine(93, -231, 103, -238, 0, LineShape::kFilledBox);
}

// The star list is kept between redraws and rebuilt only when the view changes: its centre, the
// date, the view mode or the scale. The scale compared is the view's own (chartScale on the
// detail chart, 127 in the all-sky view): chartScale is computed before the all-sky view forces
// zoom 1, so in that view it would change once after every switch and cost a rebuild.
void RefreshStarList(ProgramState& s) {
  StarList& list = s.starList;
  const ChartView& v = s.chartView;
  if (list.built && list.builtCentreRa == v.centreRa && list.builtCentreDec == v.centreDec &&
      list.builtMjd == v.instant.mjd && list.builtChartMode == s.chartMode &&
      list.builtScale == v.scale) {
    return;
  }
  BuildStarList(s);
  list.built = true;
  list.builtCentreRa = v.centreRa;
  list.builtCentreDec = v.centreDec;
  list.builtMjd = v.instant.mjd;
  list.builtChartMode = s.chartMode;
  list.builtScale = v.scale;
}

bool WithinHorizonMargins(const ChartPoint& p) {
  return std::fabs(p.x) <= 400 && std::fabs(p.y) <= 300;
}

// The horizon is a straight line on the gnomonic chart, so the ground is one convex piece of the
// chart, and that piece holds a chart corner. Where it is thinner than the seeds' 0.01 radian
// below the horizon, no seed falls into it; filling from every corner below the horizon closes it.
void FillGroundCorners(ProgramState& s) {
  for (float x : {-119.0f, 309.0f}) {
    for (float y : {-229.0f, 173.0f}) {
      const ChartSky sky = ChartPointToSky(s, x, y);
      if (EquatorialToHorizontal(s, sky.lon, sky.lat).alt < 0) s.screen.FloodFill(x, y, 10, 10);
    }
  }
}

// The horizon line of the detail chart and the ground below it, both in colour 10.
//
// The line joins horizon points 0.1 radian of azimuth apart; a point the projection rejects lifts
// the pen (plotting the last point again instead would, before any point was projected, leave a
// stray pixel at the chart's origin). A join is drawn when either of its ends lies within the
// margins |x| <= 400, |y| <= 300. Lifting the pen at every point beyond the margins, as well, would
// leave the last piece before such a point undrawn; at the larger zooms that piece reaches into the
// chart and the ground fill below would pour through the gap over the whole sky.
void DrawHorizonAndGround(ProgramState& s) {
  Screen& scr = s.screen;
  ChartPoint p;
  bool penUp = true;
  bool lastWithin = false;
  for (int k = 0; k <= 64; ++k) {
    Equatorial q = HorizontalToEquatorial(s, 0, 0.1f * k);
    if (!ProjectVisible(s, q.ra, q.dec, p)) {
      penUp = true;
      continue;
    }
    const bool within = WithinHorizonMargins(p);
    if (penUp || (!within && !lastWithin)) {
      scr.SetPixel(p.x, p.y, 10);
    } else {
      scr.DrawLineTo(p.x, p.y, 10);
    }
    penUp = false;
    lastWithin = within;
  }
  const float twoPi = static_cast<float>(2 * s.pi);
  for (int k = 0; 0.01f * k <= twoPi; ++k) {
    Equatorial q = HorizontalToEquatorial(s, -0.01f, 0.01f * k);
    if (ProjectVisible(s, q.ra, q.dec, p)) scr.FloodFill(p.x, p.y, 10, 10);
  }
  Horizontal centre = EquatorialToHorizontal(s, s.chartView.centreRa, s.chartView.centreDec);
  if (centre.alt < -0.01f) scr.FloodFill(95, -28, 10);
  FillGroundCorners(s);
}

void DrawLayers(ProgramState& s) {
  const ChartOptions& o = s.chartOptions;
  if (o.showGrid == 1) DrawEquatorialGrid(s);
  if (o.showBoundaries == 1) {
    DrawBoundaries(s);
    DrawConstellationNames(s);
  }
  if (o.showFigures == 1) {
    DrawEcliptic(s);
    DrawFigures(s);
  }
  if (o.lmAreasOn == 1) DrawLmAreas(s);
}

}  // namespace

void DrawSelectedShowerStrip(ProgramState& s) {
  const float top = -32 - kRowHeight * s.selectedShower;
  const ImageBlock row = s.screen.SaveBlock(kRowLeft, top, kRowRight, top + kRowHeight);
  s.screen.PutBlock(kStripLeft, kStripTop, row, PutMode::kPset);
}

void SetScreenChartInstant(ProgramState& s) {
  SetChartInstant(s.chartView, TimeScalesOf(s), SiteOf(s));
}

void DrawSkyChart(ProgramState& s) {
  Screen& scr = s.screen;
  // The chart covers the panels drawn over it.
  s.zhrCalcOpen = -1;
  s.showerInfoOpen = -1;
  SetScreenChartInstant(s);
  ApplyOptions(s);
  s.chartScale = 1.2f * 160 * s.zoomStep;
  TogglePointer(s);
  if (s.chartMode == kAllSkyView) {
    SetUpAllSky(s);
  } else {
    SetUpDetail(s);
  }
  scr.SetClip(201, 66, 629, 468, 8);
  RefreshStarList(s);
  // The chart background: the whole chart area (the clip rectangle) in colour 15.
  scr.DrawLine(-119, -229, 309, 173, 15, LineShape::kFilledBox);
  scr.SetGraphicsPoint(95, -28);
  if (s.chartOptions.showMilkyWay == 1) DrawMilkyWay(s);
  if (s.chartMode == kDetailView) DrawHorizonAndGround(s);
  DrawLayers(s);
  DrawStars(s);
  DrawBodies(s);
  DrawAntihelion(s);
  DrawRadiants(s);
  if (s.chartMode == kAllSkyView) {
    scr.DrawCircle(95, -28, 200, 8);
    scr.FillSpans(GroundOutsideHorizon(scr), 10);
  }
  scr.SetClip(0, 0, 639, 479);
  DrawCardinalPoints(s);
  // The pointer is already hidden here, so the panel is drawn without its own pointer toggles.
  if (s.chartOptions.graphicInfoOpen == 1) DrawNightGraphPanel(s);
  const bool detail = s.chartMode == kDetailView;
  if (detail && s.chartOptions.lmAreasOn == 1) DrawLmStrip(s);
  if (detail && s.chartOptions.lmAreasOn != 1) DrawZoomButtons(s);
  TogglePointer(s);
}

}  // namespace skyrond
