#include "chart/projection.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

// Centre of the chart area on the screen, logical coordinates.
constexpr float kScreenCentreX = 95;
constexpr float kScreenCentreY = -28;
// Detail-chart points nearer than this cosine to the centre's great circle are not projected.
constexpr float kDetailCosLimit = 0.2f;

// The rotation for the clock's instant and the current site, made again when either changed.
const HorizonRotation& CurrentHorizon(ProgramState& s) {
  HorizonRotation& h = s.chartView.horizon;
  const AstroTime& t = s.astroTime;
  const SiteConstants& site = s.siteConstants;
  if (!h.made || h.lst != t.lst || h.sinLatitude != site.sinLatitude ||
      h.cosLatitude != site.cosLatitude || h.precessionToJ2000 != t.precessionToJ2000) {
    h = HorizonRotationAt(t.precessionToJ2000, t.lst, site.sinLatitude, site.cosLatitude);
  }
  return h;
}

// Azimuthal equidistant: the zenith distance atan2(sqrt(south^2 + west^2), up) along the
// azimuth's direction, the south point down and the west point right.
ChartPoint AllSkyPoint(ProgramState& s, const SkyDirection& place) {
  const auto [south, west, up] = Turn(CurrentHorizon(s), place);
  const double horizontal = std::sqrt(south * south + west * west);
  if (horizontal == 0) return {};
  const double r = s.chartView.scale * std::atan2(horizontal, up) / horizontal;
  return {static_cast<float>(west * r), static_cast<float>(-south * r)};
}

// Gnomonic around the centre: the place's components along the directions of growing right
// ascension and declination over its component towards the centre.
ChartPoint DetailPoint(ProgramState& s, const SkyDirection& place) {
  ChartView& v = s.chartView;
  const double q = Dot(place, v.centre);
  if (q < kDetailCosLimit) {
    v.visible = false;
    return {};
  }
  const double r = v.scale / q;
  return {static_cast<float>(-Dot(place, v.raAxis) * r),
          static_cast<float>(Dot(place, v.decAxis) * r)};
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
  return CosFromCentre(s, DirectionOf(ra, dec));
}

float CosFromCentre(const ProgramState& s, const SkyDirection& place) {
  return static_cast<float>(Dot(place, s.chartView.centre));
}

ChartPoint ProjectToChart(ProgramState& s, float ra, float dec) {
  return ProjectToChart(s, s.chartMode, DirectionOf(ra, dec));
}

ChartPoint ProjectToChart(ProgramState& s, int viewMode, float ra, float dec) {
  return ProjectToChart(s, viewMode, DirectionOf(ra, dec));
}

ChartPoint ProjectToChart(ProgramState& s, int viewMode, const SkyDirection& place) {
  ChartPoint p = viewMode == kAllSkyView ? AllSkyPoint(s, place) : DetailPoint(s, place);
  if (s.chartView.target == ChartTarget::kScreen) {
    p.x += kScreenCentreX;
    p.y += kScreenCentreY;
  } else {
    p.x += s.chartView.sheetCentreX;
    p.y += s.chartView.sheetCentreY;
  }
  return p;
}

float SinAltitude(ProgramState& s, const SkyDirection& place) {
  const auto [south, west, up] = Turn(CurrentHorizon(s), place);
  return static_cast<float>(up / std::sqrt(south * south + west * west + up * up));
}

ChartSky ChartPointToSky(const ProgramState& s, float x, float y) {
  return s.chartMode == kAllSkyView ? AllSkyInverse(s, x, y) : DetailInverse(s, x, y);
}

void SetChartCentre(ChartView& v, float ra, float dec) {
  v.centreRa = ra;
  v.centreDec = dec;
  v.sinCentreDec = std::sin(dec);
  v.cosCentreDec = std::cos(dec);
  v.centre = DirectionOf(ra, dec);
  const float cosRa = std::cos(ra), sinRa = std::sin(ra);
  v.raAxis = {-sinRa, cosRa, 0};
  v.decAxis = {-v.sinCentreDec * cosRa, -v.sinCentreDec * sinRa, v.cosCentreDec};
}

}  // namespace skyrond
