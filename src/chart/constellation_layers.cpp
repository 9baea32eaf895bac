/*
 * Projects the figure, boundary, label and area tables of the program state to chart pixels and
 * draws them with lines and glyphs. Each routine filters its own points: what the projection
 * rejects is skipped, and cosine or pixel limits drop lines that would run far off the chart. The
 * routines share no state beyond the screen and the chart view.
 */
#include "chart/constellation_layers.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_projection_use.h"
#include "chart/chart_text.h"
#include "core/number_text.h"
#include "data/reference_files.h"

namespace skyrond {
namespace {

constexpr float kBoundaryStep = 0.2f;  // radians

// One boundary piece stepped in 0.2 radian pieces; a step whose projected length over the zoom
// exceeds 110 pixels is not drawn (it would cross the chart).
void DrawBoundaryPiece(ProgramState& s, float fixed, float from, float to, bool parallel) {
  // With parallel set, v is a right ascension at fixed declination, otherwise a declination at
  // fixed right ascension. Each point is precessed separately, because a B1875 parallel is not a
  // J2000 one.
  auto point = [&](float v, ChartPoint& p) {
    Equatorial q = parallel ? PrecessB1875(v, fixed) : PrecessB1875(fixed, v);
    return ProjectVisible(s, q.ra, q.dec, p);
  };
  float startRa = parallel ? from : fixed;
  float startDec = parallel ? fixed : from;
  // Tests only the start point, before precession: a piece starting more than about 101.5 degrees
  // from the centre is dropped whole.
  if (CosFromCentre(s, startRa, startDec) < -0.2f) return;
  const float zoom = static_cast<float>(s.zoomStep);
  const int steps = MaxBoundarySteps(from, to, kBoundaryStep);
  float v = from;
  for (int step = 0; step < steps && v <= to; ++step, v += kBoundaryStep) {
    ChartPoint p1, p2;
    // The clamp ends the last chord exactly at the piece's end: 0 to 0.5 gives 0-0.2, 0.2-0.4 and
    // 0.4-0.5.
    if (!point(v, p1) || !point(std::min(v + kBoundaryStep, to), p2)) continue;
    if (std::hypot(p2.x - p1.x, p2.y - p1.y) / zoom > 110) continue;
    s.screen.DrawLine(p1.x, p1.y, p2.x, p2.y, 3, LineShape::kLine, 0xAAAA);
  }
}

}  // namespace

int MaxBoundarySteps(float from, float to, float step) {
  // The negated comparison also returns 0 when either end is NaN.
  if (!(from <= to)) return 0;
  // From 0 to 0.5 in steps of 0.2 this gives floor(2.5) + 2 = 4; the caller's own v <= to test
  // ends the loop after three.
  const double steps = std::floor((static_cast<double>(to) - from) / step) + 2;
  return static_cast<int>(std::min(steps, 100000.0));
}

Equatorial PrecessB1875(float ra, float dec) {
  const float n = 1.25f * 0.009717f;
  const float m = 1.25f * 0.022361f;
  // At ra 0, dec 0 the point moves by about 0.02795 in ra and 0.01215 in dec. The ra is not
  // wrapped.
  return {m + ra + std::tan(dec) * n * std::sin(ra), std::cos(ra) * n + dec};
}

void DrawFigures(ProgramState& s) {
  const float limit = 800.0f * static_cast<float>(s.zoomStep);
  for (int i = 1; i <= 564; ++i) {
    const FigureSegment& f = s.figureSegments[i];
    if (CosFromCentre(s, f.ra1, f.dec1) < -0.1f || CosFromCentre(s, f.ra2, f.dec2) < -0.1f) {
      continue;
    }
    ChartPoint a, b;
    if (!ProjectVisible(s, f.ra1, f.dec1, a) || !ProjectVisible(s, f.ra2, f.dec2, b)) continue;
    if (std::fabs(a.x) > limit || std::fabs(a.y) > limit || std::fabs(b.x) > limit ||
        std::fabs(b.y) > limit) {
      continue;
    }
    float dx = b.x - a.x, dy = b.y - a.y;
    // Compares squared lengths, so a segment over 300 pixels is dropped; unlike the limit above,
    // this does not grow with the zoom.
    if (dx * dx + dy * dy > 90000) continue;
    s.screen.DrawLine(a.x, a.y, b.x, b.y, 12);
  }
}

void DrawBoundaries(ProgramState& s) {
  for (int i = 1; i <= kBoundarySegmentCount; ++i) {
    const BoundarySegment& piece = s.boundarySegments[i];
    DrawBoundaryPiece(s, piece.a, piece.b, piece.c, IsParallelPiece(i));
  }
}

void DrawConstellationNames(ProgramState& s) {
  s.screen.DrawTurtle("c3");
  for (const ConstellationLabel& label : s.constellationLabels) {
    ChartPoint p;
    if (!ProjectVisible(s, label.ra, label.dec, p)) continue;
    for (std::size_t k = 0; k < 3 && k < label.labelText.size(); ++k) {
      DrawGlyphAt(s, p.x, p.y, 15, static_cast<unsigned char>(label.labelText[k]));
      p.x += 6;
    }
  }
}

void DrawLmAreas(ProgramState& s) {
  for (int n = 1; n <= kLmAreas; ++n) {
    const std::array<float, 8>& corner = s.lmAreaCorners[n];
    // An area whose first corner is not projected has nothing to draw; plotting the stale point
    // would leave a stray pixel.
    ChartPoint first;
    if (!ProjectVisible(s, corner[0], corner[1], first)) continue;
    s.screen.SetPixel(first.x, first.y, 9);
    std::array<ChartPoint, 4> at;
    bool complete = true;
    for (int k = 0; k < 4 && complete; ++k) {
      complete = ProjectVisible(s, corner[2 * k], corner[2 * k + 1], at[k]);
      if (complete) s.screen.DrawLineTo(at[k].x, at[k].y, 9);
    }
    if (!complete) continue;
    s.screen.DrawLineTo(at[0].x, at[0].y, 9);
    ChartPoint label{(at[0].x + at[2].x) / 2, (at[0].y + at[2].y) / 2};
    // A triangle repeats its third corner as the fourth, which would put the diagonal's midpoint
    // on an edge. The centroid is used instead: (0,0), (6,0), (3,9) gives m = (3,0) and the label
    // at (3,3).
    if (at[3].x == at[2].x && at[3].y == at[2].y) {
      ChartPoint m{(at[0].x + at[1].x) / 2, (at[0].y + at[1].y) / 2};
      label = {m.x + (at[2].x - m.x) / 3, m.y + (at[2].y - m.y) / 3};
    }
    s.screen.DrawTurtle("c4");
    std::string number = TwoDigit(n);
    for (char ch : number) {
      DrawGlyphAt(s, label.x - 4, label.y - 3, 15, static_cast<unsigned char>(ch));
      label.x += 6;
    }
  }
}

}  // namespace skyrond
