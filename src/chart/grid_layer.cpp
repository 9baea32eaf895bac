#include "chart/grid_layer.h"

#include <cmath>

#include "astro/transforms.h"
#include "chart/chart_projection_use.h"

namespace skyrond {
namespace {

// Pen rule of the grid and the ecliptic: a rejected or cut-off point lifts the pen; the next
// drawn point is then a new start, plotted alone.
struct CurvePen {
  bool up = true;
};

struct CurveLimits {
  float cutOff;   // points with a smaller cosine from the centre are skipped
  float marginX;  // projected points beyond the margins start a new piece
  float marginY;
};

struct CurveColours {
  int start;
  int join;
  std::uint16_t dash;
};

void CurvePoint(ProgramState& s, CurvePen& pen, float ra, float dec, const CurveLimits& limits,
                const CurveColours& colours) {
  ChartPoint p;
  if (CosFromCentre(s, ra, dec) < limits.cutOff || !ProjectVisible(s, ra, dec, p)) {
    pen.up = true;
    return;
  }
  bool outside = std::fabs(p.x) > limits.marginX || std::fabs(p.y) > limits.marginY;
  if (pen.up || outside) {
    s.screen.SetPixel(p.x, p.y, colours.start);
    pen.up = outside;
    return;
  }
  s.screen.DrawLineTo(p.x, p.y, colours.join, LineShape::kLine, colours.dash);
}

}  // namespace

void DrawEquatorialGrid(ProgramState& s) {
  const float pi = static_cast<float>(s.pi);
  const float zoom = static_cast<float>(s.zoomStep);
  const CurveLimits limits{std::cos(1.9f / zoom), 10 * zoom + 320, 10 * zoom + 240};
  const CurveColours meridianColours{9, 9, Screen::kSolid};
  for (int m = 0; m < 36; ++m) {
    CurvePen pen;
    float ra = m * pi / 18;
    for (int k = 0; k <= 32; ++k) {
      CurvePoint(s, pen, ra, -pi / 2 + pi / 18 + k * pi / 36, limits, meridianColours);
    }
  }
  for (int n = 0; n <= 16; ++n) {
    CurvePen pen;
    float dec = -pi / 2 + pi / 18 + n * pi / 18;
    int colour = std::fabs(dec) < 0.01f ? 1 : 9;
    const CurveColours parallelColours{colour, colour, Screen::kSolid};
    for (int k = 0; k <= 73; ++k) CurvePoint(s, pen, k * pi / 36, dec, limits, parallelColours);
  }
  DrawEcliptic(s);
}

void DrawEcliptic(ProgramState& s) {
  const float pi = static_cast<float>(s.pi);
  const float zoom = static_cast<float>(s.zoomStep);
  const CurveLimits limits{std::cos(1.9f / zoom), 40 * zoom + 320, 40 * zoom + 240};
  const CurveColours colours{14, 6, 0xAAAA};
  CurvePen pen;
  for (int k = 0; k <= 148; ++k) {
    Equatorial q = EclipticToEquatorial(s, -pi / 36 + k * pi / 72, 0);
    CurvePoint(s, pen, q.ra, q.dec, limits, colours);
  }
}

}  // namespace skyrond
