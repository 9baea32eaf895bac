/*
 * Draws the sheet's shapes by reducing them to pixels, spans and filled boxes on the canvas.
 * SheetLine rounds its ends, walks the longer axis and stamps the pen at each step; rectangles and
 * degree rings are built from such lines. SheetDisc fills rows and serves both as the round pen
 * and as the stamp for thick circles. The sign of penWidth selects the pen: above 1 is square,
 * below -1 is round, and 0 and -1 draw no line.
 */
#include "sheet/sheet_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/angles.h"

namespace skyrond {
namespace {

// Points of a line this far beyond the canvas cannot reach it with any pen the sheet uses.
constexpr int kPenReach = 64;

// Expects the negative width of a round pen: -4 gives radius 2.
int RoundPenRadius(int penWidth) {
  return SheetRound(-static_cast<float>(penWidth) / 2);
}

void PenPoint(Canvas& c, int x, int y) {
  const int width = c.penWidth;
  if (width == 1) {
    SheetSetPixel(c, static_cast<float>(x), static_cast<float>(y));
  } else if (width < -1) {
    SheetDisc(c, static_cast<float>(x), static_cast<float>(y),
              static_cast<float>(RoundPenRadius(width)));
  } else if (width > 1) {
    // An even width has no middle pixel, so the extra one goes to the lower side: 4 covers x - 2
    // to x + 1, while 3 covers x - 1 to x + 1.
    const int half = width / 2;
    const int rest = width - half;
    SheetFillBox(c, static_cast<float>(x - half), static_cast<float>(y - half),
                 static_cast<float>(x + rest - 1), static_cast<float>(y + rest - 1));
  }
}

// Walks the longer axis from a to b; the other coordinate follows the straight line. Points far
// beyond the canvas on the walked axis are skipped: they could draw nothing.
template <typename Plot>
void Walk(int a1, int a2, int b1, int b2, int last, Plot plot) {
  const int step = a2 >= a1 ? 1 : -1;
  // Clamping keeps the direction of the walk, so stepping from here reaches `to` exactly. If both
  // ends lie beyond the same side, they become one point and the loop ends after a single plot.
  const int from = std::clamp(a1, -kPenReach, last + kPenReach);
  const int to = std::clamp(a2, -kPenReach, last + kPenReach);
  const float run = static_cast<float>(a2 - a1);
  const float rise = static_cast<float>(b2 - b1);
  for (int a = from;; a += step) {
    // Measured from the unclamped a1, so skipping points does not change the slope. The run is not
    // 0, because SheetLine handles equal ends first and walks the longer axis.
    const float b = rise * static_cast<float>(a - a1) / run + static_cast<float>(b1);
    plot(a, SheetRound(b));
    if (a == to) break;
  }
}

}  // namespace

void SheetLine(Canvas& c, float x1f, float y1f, float x2f, float y2f) {
  if (c.penWidth == 0 || c.penWidth == -1) return;
  const int x1 = SheetRound(x1f), y1 = SheetRound(y1f), x2 = SheetRound(x2f), y2 = SheetRound(y2f);
  if (x1 == x2 && y1 == y2) {
    // A single point: a square pen gives just that pixel.
    if (c.penWidth > 1) {
      SheetFillBox(c, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x1),
                   static_cast<float>(y1));
    } else {
      PenPoint(c, x1, y1);
    }
    return;
  }
  if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
    Walk(x1, x2, y1, y2, c.width - 1, [&](int x, int y) { PenPoint(c, x, y); });
  } else {
    // A steep line is walked along y, so the lambda takes its coordinates in swapped order.
    Walk(y1, y2, x1, x2, c.height - 1, [&](int y, int x) { PenPoint(c, x, y); });
  }
}

void SheetDisc(Canvas& c, float xf, float yf, float r) {
  const int x = SheetRound(xf), y = SheetRound(yf);
  // The clip test here looks at the centre alone; the rows below are limited to the canvas edges.
  if (!PassesSheetClip(c, x, y)) return;
  const int top = std::min(SheetRound(static_cast<float>(y) + r + 1), c.height - 1);
  const float outer = (r + 1) * (r + 1);
  for (int yy = std::max(SheetRound(static_cast<float>(y) - r - 1), 0); yy <= top; ++yy) {
    const float dy = static_cast<float>(y - yy);
    const float under = outer - dy * dy;
    if (under < 0) continue;
    // For r = 1 the square of the outer radius is 4. One row off centre leaves 3, whose root
    // rounds to 2, so the row reaches 1 pixel each side. Two rows off leaves 0 and is skipped.
    const int h = SheetRound(std::sqrt(under));
    if (h < 1) continue;
    const int left = std::max(x - (h - 1), 0);
    const int right = std::min(x + (h - 1), c.width - 1);
    SheetSpan(c, left, right, yy);
  }
}

void SheetCircle(Canvas& c, float cx, float cy, float r) {
  // Negative widths come here too, so a round pen still gives a one-pixel outline.
  if (c.penWidth <= 1) {
    for (int k = 0; static_cast<float>(k) <= r; ++k) {
      const float fk = static_cast<float>(k);
      const float d = std::sqrt(r * r - fk * fk);
      SheetSetPixel(c, cx + d, cy + fk);
      SheetSetPixel(c, cx - d, cy + fk);
      SheetSetPixel(c, cx + d, cy - fk);
      SheetSetPixel(c, cx - d, cy - fk);
    }
    // The second sweep steps along y's partner axis, filling the gaps where the first sweep's x
    // changes by several pixels per row.
    for (int k = 0; static_cast<float>(k) <= r; ++k) {
      const float fk = static_cast<float>(k);
      const float d = std::sqrt(r * r - fk * fk);
      SheetSetPixel(c, cx + fk, cy + d);
      SheetSetPixel(c, cx - fk, cy + d);
      SheetSetPixel(c, cx + fk, cy - d);
      SheetSetPixel(c, cx - fk, cy - d);
    }
    return;
  }
  // Protects the division by r below.
  if (r <= 0) return;
  const float p = static_cast<float>(SheetRound(static_cast<float>(c.penWidth) / 2));
  // Neighbouring stamps lie half a stamp radius apart along the arc, so they overlap. With
  // penWidth 4 and r = 20, p is 2, the step 0.05 radians and steps 125, which makes 126 discs.
  const float step = p * 0.5f / r;
  const int steps = static_cast<int>(std::floor(2 * kPi / step));
  for (int k = 0; k <= steps; ++k) {
    const float a = static_cast<float>(k) * step;
    SheetDisc(c, static_cast<float>(SheetRound(cx + r * std::cos(a))),
              static_cast<float>(SheetRound(cy + r * std::sin(a))), p);
  }
}

void SheetRectangle(Canvas& c, float x1, float y1, float x2, float y2) {
  SheetLine(c, x1, y1, x2, y1);
  SheetLine(c, x2, y1, x2, y2);
  SheetLine(c, x2, y2, x1, y2);
  SheetLine(c, x1, y2, x1, y1);
}

void SheetRing(Canvas& c, float x, float y) {
  // The four sides leave out the corners of a 5 x 5 square from x - 1 to x + 3 and from y to y +
  // 4, which makes the ring look round.
  SheetLine(c, x, y, x + 2, y);
  SheetLine(c, x + 3, y + 1, x + 3, y + 3);
  SheetLine(c, x + 2, y + 4, x, y + 4);
  SheetLine(c, x - 1, y + 3, x - 1, y + 1);
}

}  // namespace skyrond
