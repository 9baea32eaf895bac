#include "chart/projection.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

// Centre of the chart area on the screen, logical coordinates.
constexpr float kScreenCentreX = 95;
constexpr float kScreenCentreY = -28;
// Detail-chart points nearer than this cosine to the centre's great circle are not projected.
constexpr float kDetailCosLimit = 0.2f;

ChartPoint AllSkyPoint(ProgramState& s, float ra, float dec) {
  const float pi = static_cast<float>(s.pi);
  Horizontal h = EquatorialToHorizontal(s, ra, dec);
  const float turned = h.az - pi / 2;
  const float zenithDistance = pi / 2 - h.alt;
  const float scale = s.chartView.scale;
  return {std::cos(turned) * scale * zenithDistance, std::sin(turned) * scale * zenithDistance};
}

ChartPoint DetailPoint(ProgramState& s, float ra, float dec) {
  ChartView& v = s.chartView;
  if (CosFromCentre(s, ra, dec) < kDetailCosLimit) {
    v.visible = false;
    return {};
  }
  const float d = ra - v.centreRa;
  const float q = std::sin(dec) * v.sinCentreDec + std::cos(d) * std::cos(dec) * v.cosCentreDec;
  const float x = -(std::sin(d) * std::cos(dec)) / q * v.scale;
  const float y =
      (std::sin(dec) * v.cosCentreDec - std::cos(d) * std::cos(dec) * v.sinCentreDec) * v.scale / q;
  return {x, y};
}

ChartSky AllSkyInverse(const ProgramState& s, float x, float y) {
  const float pi = static_cast<float>(s.pi);
  if (y == kScreenCentreY) y += 0.00001f;
  const float dx = x - kScreenCentreX;
  const float dy = y - kScreenCentreY;
  float azimuth = std::atan(-dx / dy);
  if (dy < 0) azimuth += pi;
  if (azimuth < 0) azimuth += 2 * pi;
  const float altitude = pi / 2 - std::sqrt(dx * dx + dy * dy) / s.chartView.scale;
  return {azimuth, altitude};
}

ChartSky DetailInverse(const ProgramState& s, float x, float y) {
  const ChartView& v = s.chartView;
  const float gx = (x - kScreenCentreX) / v.scale;
  const float gy = (y - kScreenCentreY) / v.scale;
  const float rho = std::sqrt(gx * gx + 1 + gy * gy);
  const float dec = ArcSin((gy * v.cosCentreDec + v.sinCentreDec) / rho);
  const float a = ArcSin((-gx / rho) / std::cos(dec));
  const float b = ArcCos(((v.cosCentreDec - gy * v.sinCentreDec) / rho) / std::cos(dec));
  const float hourAngle = a >= 0 ? b : -b;
  return {v.centreRa + hourAngle, dec};
}

}  // namespace

float CosFromCentre(const ProgramState& s, float ra, float dec) {
  const ChartView& v = s.chartView;
  return v.sinCentreDec * std::sin(dec) +
         v.cosCentreDec * std::cos(dec) * std::cos(ra - v.centreRa);
}

ChartPoint ProjectToChart(ProgramState& s, float ra, float dec) {
  return ProjectToChart(s, s.chartMode, ra, dec);
}

ChartPoint ProjectToChart(ProgramState& s, int viewMode, float ra, float dec) {
  ChartPoint p = viewMode == kAllSkyView ? AllSkyPoint(s, ra, dec) : DetailPoint(s, ra, dec);
  if (s.chartView.target == ChartTarget::kScreen) {
    p.x += kScreenCentreX;
    p.y += kScreenCentreY;
  } else {
    p.x += s.chartView.sheetCentreX;
    p.y += s.chartView.sheetCentreY;
  }
  return p;
}

ChartSky ChartPointToSky(const ProgramState& s, float x, float y) {
  return s.chartMode == kAllSkyView ? AllSkyInverse(s, x, y) : DetailInverse(s, x, y);
}

void SetChartCentre(ChartView& v, float ra, float dec) {
  v.centreRa = ra;
  v.centreDec = dec;
  v.sinCentreDec = std::sin(dec);
  v.cosCentreDec = std::cos(dec);
}

}  // namespace skyrond
