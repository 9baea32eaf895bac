#include <cmath>

#include "chart/chart_layers.h"
#include "chart/chart_projection_use.h"
#include "data/reference_files.h"

namespace skyrond {
namespace {

constexpr float kDegree = 3.1415926536f / 180;

// The zones (20 x 20 degree cells) whose centres lie within the field.
void SelectZones(ProgramState& s) {
  s.zoneList.clear();
  for (int d = -90; d <= 70; d += 20) {
    for (int r = 0; r <= 340; r += 20) {
      if (CosFromCentre(s, (r + 10) * kDegree, (d + 10) * kDegree) > s.chartView.fieldCos) {
        s.zoneList.push_back(((90 + d) * 18) / 20 + r / 20 + 1);
      }
    }
  }
}

// Appends the stars of one zone down to the limit; a zone is sorted brightest first, so the
// first fainter record ends it.
void AddZoneStars(ProgramState& s, const StarZone& zone, int limit) {
  const bool screen = s.chartView.target == ChartTarget::kScreen;
  for (int record = zone.firstRecord; record < zone.firstRecord + zone.recordCount; ++record) {
    StarRecord star = ReadStarRecord(s.starCatalogueFile, record, s.dataFolder + "katalog.dat");
    int mag10 = static_cast<int>(std::floor(star.magnitude * 10));
    if (mag10 > limit) return;
    ChartPoint p;
    if (!ProjectVisible(s, star.ra, star.dec, p)) continue;
    if (screen && (std::fabs(p.x) > 310 || std::fabs(p.y) > 230)) continue;
    s.starList.entries.push_back({static_cast<std::int16_t>(std::nearbyint(p.x)),
                                  static_cast<std::int16_t>(std::nearbyint(p.y)),
                                  static_cast<std::int16_t>(mag10)});
  }
}

}  // namespace

void BuildStarList(ProgramState& s) {
  const int limit = s.chartMode == 1 ? 55 : 70;
  SelectZones(s);
  s.starList.entries.clear();
  for (int z : s.zoneList) AddZoneStars(s, s.starZoneIndex[z], limit);
}

void DrawStars(ProgramState& s) {
  for (const StarEntry& star : s.starList.entries) DrawStarSymbol(s, star.x, star.y, star.mag10);
}

void DrawStarSymbol(ProgramState& s, float x, float y, int mag10) {
  Screen& scr = s.screen;
  float m = mag10 / 10.0f;
  if (s.chartMode == -1) m -= s.zoomStep / 2.0f;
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
  for (const MilkyWaySegment& m : ReadMilkyWayOutline(s.dataFolder + "mw1.dat")) {
    if (CosFromCentre(s, m.ra1, m.dec1) < cutOff || CosFromCentre(s, m.ra2, m.dec2) < cutOff) {
      continue;
    }
    ChartPoint a, b;
    if (!ProjectVisible(s, m.ra1, m.dec1, a) || !ProjectVisible(s, m.ra2, m.dec2, b)) continue;
    if (std::fabs(a.x) > 600 || std::fabs(a.y) > 400 || std::fabs(b.x) > 600 ||
        std::fabs(b.y) > 400) {
      continue;
    }
    if (Screen::ToPx(a.x) == Screen::ToPx(b.x) && Screen::ToPy(a.y) == Screen::ToPy(b.y)) continue;
    scr.DrawLine(a.x, a.y, b.x, b.y, 5);
  }
  if (s.chartMode == 1) scr.DrawCircle(95, -28, 200, 5);
  for (const MilkyWaySeed& seed : ReadMilkyWaySeeds(s.dataFolder + "mw3.dat")) {
    ChartPoint p;
    if (ProjectVisible(s, seed.ra, seed.dec, p)) scr.FloodFill(p.x, p.y, 5, 5);
  }
}

}  // namespace skyrond
