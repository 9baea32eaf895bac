#include "chart/star_layer.h"

#include <cmath>

#include "astro/angles.h"
#include "chart/chart_projection_use.h"
#include "data/reference_files.h"

namespace skyrond {
namespace {

constexpr float kDegree = kPi / 180;

// A zone's corners lie up to 14.2 degrees from its centre (20 x 20 degrees on the equator).
constexpr float kZoneHalfDiagonalDeg = 14.2f;

// The zones (20 x 20 degree cells) whose centres lie within the field. The all-sky view's field
// reaches 5 degrees below the horizon, so a zone centred just beyond it can still hold stars
// above the horizon: there the field is widened by a zone's half-diagonal, so that no star above
// the horizon is left out.
std::vector<int> VisibleZones(const ChartView& v, int viewMode) {
  const float limit = viewMode == kAllSkyView
                          ? std::cos((v.fieldRadiusDeg + kZoneHalfDiagonalDeg) * kDegree)
                          : v.fieldCos;
  std::vector<int> zones;
  for (int d = -90; d <= 70; d += 20) {
    for (int r = 0; r <= 340; r += 20) {
      if (CosFromCentre(v, (r + 10) * kDegree, (d + 10) * kDegree) > limit) {
        zones.push_back(((90 + d) * 18) / 20 + r / 20 + 1);
      }
    }
  }
  return zones;
}

// Appends the stars of one zone down to the limit; a zone is sorted brightest first, so the
// first fainter record ends it. Start-up has checked that every zone lies within the catalogue.
void AddZoneStars(const ProgramState& s, ChartView& v, int viewMode, const StarZone& zone,
                  int limit, std::vector<StarEntry>& stars) {
  if (zone.recordCount <= 0) return;
  const bool screen = v.target == ChartTarget::kScreen;
  const auto first = s.starCatalogue.begin() + (zone.firstRecord - 1);
  for (auto star = first; star != first + zone.recordCount; ++star) {
    const int mag10 = static_cast<int>(std::floor(star->magnitude * 10));
    if (mag10 > limit) return;
    ChartPoint p;
    if (!ProjectVisible(v, viewMode, star->ra, star->dec, p)) continue;
    if (screen && (std::fabs(p.x) > 310 || std::fabs(p.y) > 230)) continue;
    stars.push_back({static_cast<std::int16_t>(std::nearbyint(p.x)),
                     static_cast<std::int16_t>(std::nearbyint(p.y)),
                     static_cast<std::int16_t>(mag10)});
  }
}

// One end of a Milky Way outline segment: usable when it passes the cut-off of the zoom, is
// projected and lies within the margins |x| <= 600, |y| <= 400. The outline's segments are
// chained, so each end is also the start of the next segment and is evaluated once.
struct OutlineEnd {
  bool known = false;
  float ra = 0, dec = 0;
  bool usable = false;
  ChartPoint p;
};

OutlineEnd EvaluateOutlineEnd(ProgramState& s, float ra, float dec, const SkyDirection& place,
                              float cutOff) {
  OutlineEnd end;
  end.known = true;
  end.ra = ra;
  end.dec = dec;
  end.usable = CosFromCentre(s, place) >= cutOff && ProjectVisible(s, place, end.p) &&
               std::fabs(end.p.x) <= 600 && std::fabs(end.p.y) <= 400;
  return end;
}

}  // namespace

std::vector<StarEntry> ProjectedStars(const ProgramState& s, ChartView& v, int viewMode) {
  const int limit = viewMode == kAllSkyView ? 55 : 70;
  std::vector<StarEntry> stars;
  for (int z : VisibleZones(v, viewMode)) {
    AddZoneStars(s, v, viewMode, s.starZoneIndex[z], limit, stars);
  }
  return stars;
}

void BuildStarList(ProgramState& s) {
  s.starList.entries = ProjectedStars(s, s.chartView, s.chartMode);
}

void DrawStars(ProgramState& s) {
  for (const StarEntry& star : s.starList.entries) DrawStarSymbol(s, star.x, star.y, star.mag10);
}

void DrawStarSymbol(ProgramState& s, float x, float y, int mag10) {
  Screen& scr = s.screen;
  float m = mag10 / 10.0f;
  if (s.chartMode == kDetailView) m -= s.zoomStep / 2.0f;
  if (m >= 4.5f) {
    scr.SetPixel(x, y, 7);
  } else if (m >= 3.5f) {
    scr.DrawLine(x, y, x + 1, y + 1, 7, LineShape::kBox);
  } else if (m >= 2.5f) {
    scr.DrawLine(x - 1, y - 1, x + 1, y + 1, 7, LineShape::kFilledBox);
  } else {
    // A disc in colour 7 on whatever lies below: the grey pass first claims the inside.
    float r = 4 - m;
    scr.DrawCircle(x, y, r, 8);
    scr.FloodFill(x, y, 8);
    scr.DrawCircle(x, y, r, 7);
    scr.FloodFill(x, y, 7);
  }
}

void DrawMilkyWay(ProgramState& s) {
  Screen& scr = s.screen;
  const float cutOff = s.zoomStep / 10.0f - 0.4f;
  OutlineEnd last;
  for (const MilkyWaySegment& m : s.milkyWayOutline) {
    const bool continues = last.known && last.ra == m.ra1 && last.dec == m.dec1;
    const OutlineEnd a = continues ? last : EvaluateOutlineEnd(s, m.ra1, m.dec1, m.end1, cutOff);
    const OutlineEnd b = EvaluateOutlineEnd(s, m.ra2, m.dec2, m.end2, cutOff);
    last = b;
    if (!a.usable || !b.usable) continue;
    if (Screen::ToPx(a.p.x) == Screen::ToPx(b.p.x) && Screen::ToPy(a.p.y) == Screen::ToPy(b.p.y)) {
      continue;
    }
    scr.DrawLine(a.p.x, a.p.y, b.p.x, b.p.y, 5);
  }
  if (s.chartMode == kAllSkyView) scr.DrawCircle(95, -28, 200, 5);
  for (const MilkyWaySeed& seed : s.milkyWaySeeds) {
    ChartPoint p;
    if (ProjectVisible(s, seed.at, p)) scr.FloodFill(p.x, p.y, 5, 5);
  }
}

}  // namespace skyrond
