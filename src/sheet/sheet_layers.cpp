/*
 * Turns the sky data in ProgramState and the chart's star list into lines, fills and discs on the
 * sheet's canvas. Most layers send sky positions through SheetProject, drop what it rejects and
 * join the rest with SheetLine; the stars arrive already placed. The layers share the canvas's pen
 * colour, pen width and clip mode, and several leave them changed, so the caller sets them before
 * each layer that relies on them. The Milky Way outlines have to be on the canvas, in the same
 * colour, before the fills, because that colour is what stops a fill.
 */
#include "sheet/sheet_layers.h"

#include <cmath>
#include <string>

#include "astro/angles.h"
#include "astro/frames.h"
#include "chart/chart_projection_use.h"
#include "chart/constellation_layers.h"
#include "core/number_text.h"
#include "data/reference_files.h"
#include "sheet/sheet_flood_fill.h"
#include "sheet/sheet_shapes.h"

namespace skyrond {
namespace {

constexpr float kLongestFigure = 500;            // pixels, figures and Milky Way outlines
constexpr float kLongestBoundaryStep2 = 100000;  // squared pixels
constexpr float kBoundaryStep = 0.02f;           // radians
constexpr float kEclipticCutOff = -0.7f;         // cosine from the chart centre
constexpr float kLowestFillSeed = 0.01f;         // radians of altitude on the all-sky charts
constexpr float kFillSeedMargin = 10;            // pixels inside the detail chart's frame

// The distance stays squared, which saves a root, so limits compared with it must be squared too.
float Distance2(const ChartPoint& a, const ChartPoint& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

// A segment between two sky positions, drawn when both ends are accepted and lie at most
// kLongestFigure apart on the chart.
void ShortSegment(SheetDrawing& d, const SkyDirection& end1, const SkyDirection& end2) {
  ChartPoint a, b;
  if (!SheetProject(d, end1, a) || !SheetProject(d, end2, b)) return;
  if (Distance2(a, b) > kLongestFigure * kLongestFigure) return;
  SheetLine(d.canvas, a.x, a.y, b.x, b.y);
}

// One boundary piece from `from` to `to` along the varying coordinate, in 0.02 radian steps.
void BoundaryPiece(SheetDrawing& d, float fixed, float from, float to, bool parallel) {
  // The boundaries are stored for B1875, so each point is precessed before it is projected. On a
  // parallel v is the right ascension and `fixed` the declination; on a meridian the roles are
  // swapped.
  SheetCanvas& c = d.canvas;
  auto point = [&](float v, ChartPoint& p) {
    const Equatorial q = parallel ? PrecessB1875(v, fixed) : PrecessB1875(fixed, v);
    return SheetProject(d, q.ra, q.dec, p);
  };
  // Tests the start of the piece alone: one that starts more than about 101.5 degrees from the
  // chart centre (cosine -0.2) is dropped whole, even when its other end is nearer.
  if (SheetCosFromCentre(d, parallel ? from : fixed, parallel ? fixed : from) < -0.2f) return;
  // Each step starts where the last one ended (v + step is the next v), so its first point is
  // known already.
  ChartPoint p1, p2;
  bool have1 = point(from, p1);
  // The step count bounds the loop in addition to v <= to, so it ends even if adding the small
  // step no longer changes v. A piece whose `from` lies above `to` draws nothing.
  const int steps = MaxBoundarySteps(from, to, kBoundaryStep);
  float v = from;
  for (int step = 0; step < steps && v <= to; ++step, v += kBoundaryStep) {
    // The last step is cut at `to`, so the piece ends exactly there: from 0 to 0.05 the points are
    // 0, 0.02, 0.04 and 0.05.
    const bool have2 = point(std::fmin(v + kBoundaryStep, to), p2);
    if (have1 && have2 && Distance2(p1, p2) < kLongestBoundaryStep2) {
      SheetLine(c, p1.x, p1.y, p2.x, p2.y);
    }
    // Moves on even when the step was not drawn. A rejected point therefore costs the two steps
    // that touch it, and drawing resumes at the next accepted pair.
    p1 = p2;
    have1 = have2;
  }
}

// A curve drawn point by point: a point lifts the pen or is joined to the last one.
struct SheetCurve {
  // Starts true, so the first point only sets `last`. Callers set it again at a rejected point,
  // which leaves a gap there instead of a line across it.
  bool penUp = true;
  ChartPoint last;

  // Returns the x of the point before p on the curve (p's own x when p starts a piece).
  float Add(SheetCanvas& c, const ChartPoint& p) {
    const float before = penUp ? p.x : last.x;
    if (!penUp) SheetLine(c, last.x, last.y, p.x, p.y);
    last = p;
    penUp = false;
    return before;
  }
};

// The labels lie outside the clip rectangle, so clipping is off while one is written. GridLineMode
// has to follow before the next grid line.
void GridLabelMode(SheetCanvas& c) {
  c.clipMode = kClipNone;
}

void GridLineMode(SheetCanvas& c) {
  c.penColour = 7;
  c.penWidth = 1;
  c.clipMode = kClipRectangle;
}

// Samples 36 meridians from declination -80 to +80 degrees in steps of 2.5 (k = 64 gives -80 +
// 160). Points more than about 78.5 degrees from the chart centre (cosine 0.2) lift the pen.
void Meridians(const ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  for (int m = 0; m < 36; ++m) {
    const float ra = static_cast<float>(m) * kPi / 18;
    SheetCurve curve;
    bool labelled = false;
    for (int k = 0; k <= 64; ++k) {
      const float dec = -kPi / 2 + kPi / 18 + static_cast<float>(k) * kPi / 72;
      ChartPoint p;
      if (SheetCosFromCentre(d, ra, dec) < 0.2f || !SheetProject(d, ra, dec, p)) {
        curve.penUp = true;
        continue;
      }
      const float before = curve.Add(c, p);
      // The label goes to the first sample in the band 20 < y < 100 that is at least 20 pixels
      // inside the left and right clip edges. A meridian with no sample there stays unlabelled.
      if (labelled || p.x < static_cast<float>(c.clipLeft + 20) ||
          p.x > static_cast<float>(c.clipRight - 20) || p.y <= 20 || p.y >= 100) {
        continue;
      }
      labelled = true;
      GridLabelMode(c);
      // Two leading blanks and a cut to the last three characters align the number to the right: 0
      // becomes "  0" and 350 stays "350".
      const std::string text = "  " + NumberText(std::nearbyint(RadToDeg(ra)));
      SheetWrite(s, d, before - 20, 28, 0, text.substr(text.size() - 3));
      c.penWidth = 1;
      SheetRing(c, before + 16, 38);
      GridLineMode(c);
    }
  }
}

// Seventeen circles from -80 to +80 degrees, sampled every 2.5 degrees of right ascension. k = 144
// is back at the start, so the circle closes, and k = 145 repeats the first step.
void Parallels(const ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  for (int n = 0; n <= 16; ++n) {
    const float dec = -kPi / 2 + kPi / 18 + static_cast<float>(n) * kPi / 18;
    SheetCurve curve;
    bool labelled = false;
    for (int k = 0; k <= 145; ++k) {
      const float ra = static_cast<float>(k) * kPi / 72;
      ChartPoint p;
      if (SheetCosFromCentre(d, ra, dec) < 0.2f || !SheetProject(d, ra, dec, p)) {
        curve.penUp = true;
        continue;
      }
      curve.Add(c, p);
      if (labelled || p.y < static_cast<float>(c.clipBottom + 20) ||
          p.y > static_cast<float>(c.clipTop - 20) || p.x <= 1900 || p.x >= 1960) {
        continue;
      }
      labelled = true;
      GridLabelMode(c);
      // The margin of 0.01 radian (about 0.6 degrees) keeps a rounding remainder at the equator, n
      // = 8, from being given a sign.
      const std::string sign = dec < -0.01f ? "-" : (dec > 0.01f ? "+" : " ");
      const std::string degrees = NumberText(std::nearbyint(RadToDeg(dec)));
      SheetWrite(s, d, 1946, p.y, 0, sign + degrees.substr(degrees.size() - 2));
      c.penWidth = 1;
      SheetRing(c, 1982, p.y + 10);
      GridLineMode(c);
    }
  }
}

}  // namespace

void SheetMilkyWayOutlines(const ProgramState& s, SheetDrawing& d) {
  for (const MilkyWaySegment& m : s.milkyWayOutline) {
    ShortSegment(d, m.end1, m.end2);
  }
}

void SheetMilkyWayFills(const ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  // Sines are compared instead of angles; this works because the sine rises steadily from -90 to
  // +90 degrees of altitude.
  const float lowest = std::sin(kLowestFillSeed);
  for (const MilkyWaySeed& seed : s.milkyWaySeeds) {
    if (c.clipMode == kClipCircle && SheetSinAltitude(d, seed.at) < lowest) continue;
    ChartPoint p;
    if (!SheetProject(d, seed.at, p)) continue;
    if (c.clipMode == kClipRectangle && (p.x < static_cast<float>(c.clipLeft) + kFillSeedMargin ||
                                         p.x > static_cast<float>(c.clipRight) - kFillSeedMargin ||
                                         p.y < static_cast<float>(c.clipBottom) + kFillSeedMargin ||
                                         p.y > static_cast<float>(c.clipTop) - kFillSeedMargin)) {
      continue;
    }
    // A seed whose pixel already has penColour changes nothing, so a second seed in a region
    // already filled does no harm.
    SheetFloodFill(c, p.x, p.y);
  }
}

void SheetEcliptic(SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  // The colour stays 43 afterwards, so a layer drawn next in another colour needs it set again.
  c.penColour = 43;
  SheetCurve curve;
  for (int k = 0; k <= 145; ++k) {
    const Equatorial q =
        EclipticToEquatorial(d.chart.view.instant.obliquity, static_cast<float>(k) * kPi / 72, 0);
    ChartPoint p;
    if (SheetCosFromCentre(d, q.ra, q.dec) < kEclipticCutOff || !SheetProject(d, q.ra, q.dec, p)) {
      curve.penUp = true;
      continue;
    }
    curve.Add(c, p);
  }
}

void SheetFigures(const ProgramState& s, SheetDrawing& d) {
  // Segments are numbered from 1 and the count itself is a valid index; entry 0 is not read.
  for (int i = 1; i <= kFigureSegmentCount; ++i) {
    const FigureSegment& f = s.figureSegments[static_cast<std::size_t>(i)];
    ShortSegment(d, DirectionOf(f.ra1, f.dec1), DirectionOf(f.ra2, f.dec2));
  }
}

void SheetBoundaries(const ProgramState& s, SheetDrawing& d) {
  int i = 1;
  while (i <= kBoundarySegmentCount) {
    // Up to 726 the records alternate: odd ones are parallels, even ones meridians. Each pass
    // takes a pair, so i is odd at this test; after 725 and 726 it is 727, and from there on every
    // record is a meridian.
    if (i <= 726) {
      const BoundarySegment& parallel = s.boundarySegments[static_cast<std::size_t>(i++)];
      BoundaryPiece(d, parallel.a, parallel.b, parallel.c, true);
    }
    const BoundarySegment& meridian = s.boundarySegments[static_cast<std::size_t>(i++)];
    BoundaryPiece(d, meridian.a, meridian.b, meridian.c, false);
  }
}

void SheetConstellationNames(const ProgramState& s, SheetDrawing& d) {
  // Read before the first label is written, so that all labels get the colour that was current at
  // the call.
  const int colour = d.canvas.penColour;
  for (const ConstellationLabel& label : s.constellationLabels) {
    ChartPoint p;
    if (!SheetProject(d, label.ra, label.dec, p)) continue;
    SheetWriteEach(s, d, p.x, p.y, colour, label.Label());
  }
  d.canvas.penWidth = 1;
}

void SheetGrid(const ProgramState& s, SheetDrawing& d) {
  GridLineMode(d.canvas);
  Meridians(s, d);
  Parallels(s, d);
}

void SheetStars(SheetDrawing& d, bool detail) {
  SheetCanvas& c = d.canvas;
  for (const StarEntry& star : d.chart.stars) {
    // Tenths of a magnitude are rounded to a whole one, with halves going to the even number: 25
    // gives 2 and 35 gives 4.
    const float mag = std::nearbyint(static_cast<float>(star.mag10) / 10);
    // There is no projection here: x and y must already be positions on this chart of the sheet.
    const float x = star.x, y = star.y;
    if (detail) {
      // The larger background disc comes first and the black one covers its middle; in the other
      // order the star would be erased. Magnitude 3 gives radii 6 and 5. Magnitude 9 leaves only
      // the background disc of radius 0, and fainter stars draw nothing.
      c.penColour = kSheetBackground;
      if (9 - mag >= 0) SheetDisc(c, x, y, 9 - mag);
      c.penColour = 0;
      if (8 - mag >= 0) SheetDisc(c, x, y, 8 - mag);
    } else {
      c.penColour = 0;
      if (5 - mag >= 0) SheetDisc(c, x, y, 5 - mag);
    }
  }
}

}  // namespace skyrond
