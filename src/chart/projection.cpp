/*
 * Turns sky directions into chart points and screen points back into sky positions, for an all-sky
 * and a detail view. The forward overloads meet in one function, which picks the formula by view
 * mode and then shifts the result to the centre of the screen or sheet. SetChartInstant must run
 * before an all-sky projection and SetChartCentre before a detail one, since the formulas read
 * what these leave in the ChartView.
 */
#include "chart/projection.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/frames.h"

namespace skyrond {
namespace {

// Centre of the chart area on the screen, logical coordinates.
constexpr float kScreenCentreX = 95;
constexpr float kScreenCentreY = -28;
// Detail-chart points nearer than this cosine to the centre's great circle are not projected.
constexpr float kDetailCosLimit = 0.2f;

// The rotation for the view's instant and site, made again when either changed.
const HorizonRotation& CurrentHorizon(ChartView& v) {
  HorizonRotation& h = v.horizon;
  const ChartInstant& i = v.instant;
  // SetChartInstant leaves this cache alone, so the comparison here is what notices a new instant
  // or site. Obliquity and mjd are absent because the rotation is not made from them.
  if (!h.made || h.lst != i.lst || h.sinLatitude != i.sinLatitude ||
      h.cosLatitude != i.cosLatitude || h.precessionToJ2000 != i.precessionToJ2000) {
    h = HorizonRotationAt(i.precessionToJ2000, i.lst, i.sinLatitude, i.cosLatitude);
  }
  return h;
}

// Azimuthal equidistant: the zenith distance atan2(sqrt(south^2 + west^2), up) along the
// azimuth's direction, the south point down and the west point right.
ChartPoint AllSkyPoint(ChartView& v, const SkyDirection& place) {
  const auto [south, west, up] = Turn(CurrentHorizon(v), place);
  const double horizontal = std::sqrt(south * south + west * west);
  // At the zenith the division below would be 0 / 0; a zero offset is the chart centre.
  if (horizontal == 0) return {};
  const double r = v.scale * std::atan2(horizontal, up) / horizontal;
  return {static_cast<float>(west * r), static_cast<float>(-south * r)};
}

// Gnomonic around the centre: the place's components along the directions of growing right
// ascension and declination over its component towards the centre.
ChartPoint DetailPoint(ChartView& v, const SkyDirection& place) {
  const double q = Dot(place, v.centre);
  // q is the cosine of the distance from the centre, so 0.2 cuts at about 78.5 degrees, before the
  // division by q grows without bound towards 90.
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
  // The arctangent covers only half a turn, so the southern half (dy < 0) adds pi. Due west, dx is
  // positive and dy almost 0: atan gives -pi / 2, and adding 2 pi makes it 3 pi / 2.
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
  // b has the size of the offset in right ascension but no sign, which a supplies. For a centre at
  // declination 0, gx = -1 and gy = 0 give 45 degrees for both, so the right ascension is 45
  // degrees greater.
  const float hourAngle = a >= 0 ? b : -b;
  return {v.centreRa + hourAngle, dec};
}

}  // namespace

float CosFromCentre(const ChartView& v, const SkyDirection& place) {
  return static_cast<float>(Dot(place, v.centre));
}

float CosFromCentre(const ChartView& v, float ra, float dec) {
  return CosFromCentre(v, DirectionOf(ra, dec));
}

float CosFromCentre(const ProgramState& s, float ra, float dec) {
  return CosFromCentre(s.chartView, DirectionOf(ra, dec));
}

float CosFromCentre(const ProgramState& s, const SkyDirection& place) {
  return CosFromCentre(s.chartView, place);
}

ChartPoint ProjectToChart(ProgramState& s, float ra, float dec) {
  return ProjectToChart(s.chartView, s.chartMode, DirectionOf(ra, dec));
}

ChartPoint ProjectToChart(ProgramState& s, const SkyDirection& place) {
  return ProjectToChart(s.chartView, s.chartMode, place);
}

ChartPoint ProjectToChart(ChartView& v, int viewMode, float ra, float dec) {
  return ProjectToChart(v, viewMode, DirectionOf(ra, dec));
}

ChartPoint ProjectToChart(ChartView& v, int viewMode, const SkyDirection& place) {
  // A rejected detail point comes back as zero and lands exactly on the chart centre; only
  // v.visible tells it from a real one.
  ChartPoint p = viewMode == kAllSkyView ? AllSkyPoint(v, place) : DetailPoint(v, place);
  if (v.target == ChartTarget::kScreen) {
    p.x += kScreenCentreX;
    p.y += kScreenCentreY;
  } else {
    p.x += v.sheetCentreX;
    p.y += v.sheetCentreY;
  }
  return p;
}

float SinAltitude(ChartView& v, const SkyDirection& place) {
  const auto [south, west, up] = Turn(CurrentHorizon(v), place);
  return static_cast<float>(up / std::sqrt(south * south + west * west + up * up));
}

void SetChartInstant(ChartView& v, const TimeScales& t, const Site& site) {
  ChartInstant& i = v.instant;
  i.precessionToJ2000 = t.precessionToJ2000;
  i.lst = t.lst;
  i.obliquity = t.obliquity;
  i.sinLatitude = site.sinLatitude;
  i.cosLatitude = site.cosLatitude;
  i.mjd = t.mjd;
}

// Azimuth starts at the south here but at the north in AllSkyInverse, so passing one to the other
// takes a half turn: west is pi / 2 here and 3 pi / 2 there.
Equatorial ChartEquatorial(const ChartView& v, float alt, float az) {
  const ChartInstant& i = v.instant;
  return HorizontalToEquatorial(i.precessionToJ2000, i.lst, i.sinLatitude, i.cosLatitude, alt, az);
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
  // Both axes are unit vectors square to the centre and to each other, as DetailPoint needs.
  // Writing centreRa or centreDec without this function leaves the forward projection on the old
  // centre.
  v.raAxis = {-sinRa, cosRa, 0};
  v.decAxis = {-v.sinCentreDec * cosRa, -v.sinCentreDec * sinRa, v.cosCentreDec};
}

}  // namespace skyrond
