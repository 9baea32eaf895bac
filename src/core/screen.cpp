/*
 * Draws on an indexed-colour page held in memory. Drawing calls take coordinates with y up and the
 * origin near the page centre; ToPx and ToPy turn them into pixels, and shapes are broken into
 * single pixels or row runs that end in WritePage or FillRow. Both raise revision_ only when the
 * page really changes, and SetPalette raises it too. The clip rectangle bounds the drawing, and
 * gx_, gy_ carry the position from one call to the next for DrawLineTo and the turtle commands.
 */
#include "core/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "core/glyph_string.h"
#include "core/text_font.h"

namespace skyrond {
namespace {

// 30 rows of 16 pixels and 80 columns of 8 cover 640 x 480 exactly.
constexpr int kTextRows = 30;
constexpr int kTextColumns = 80;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr double kTwoPi = 6.283185307179586;

// Physical coordinates far off the page are held at this distance, so that a wild value costs
// a bounded line walk and never overflows an int.
constexpr double kFarAway = 100000.0;

// The colour register each index shows in the 640 x 480 16-colour mode.
constexpr std::array<int, 16> kIndexRegisters = {0,  1,  2,  3,  4,  5,  20, 7,
                                                 56, 57, 58, 59, 60, 61, 62, 63};

// The standard 16-colour look (6-bit red, green, blue of each index) until SetPalette.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kDefaultLook = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

// NaN is caught first, because clamp lets it through and its conversion to int is undefined. In
// the default rounding mode halves go to the even number: 0.5 gives 0, 1.5 gives 2.
int RoundToPixel(double v) {
  if (std::isnan(v)) return static_cast<int>(-kFarAway);
  return static_cast<int>(std::nearbyint(std::clamp(v, -kFarAway, kFarAway)));
}

// The pattern as it stands after `pixels` pixels have used it (bit 15 is the next pixel's).
std::uint16_t AdvanceDash(std::uint16_t dash, int pixels) {
  // The pattern repeats every 16 pixels, so only the remainder rotates it: 0xF000 after 4 pixels,
  // or after 20, is 0x000F.
  const int n = pixels % 16;
  if (n == 0) return dash;
  return static_cast<std::uint16_t>((dash << n) | (dash >> (16 - n)));
}

// Arc ends are single-precision angles: a point within kArcSlack of an end belongs to the arc.
constexpr double kArcSlack = 1e-5;

// An arc end as a position on the circle, 0..2 pi. A full turn stays 2 pi, so that 0 to 2 pi is
// the whole circle; larger angles count from 0 again.
double ArcPosition(float angle) {
  // The sign is dropped because in DrawArc it only asks for a radius: -pi/2 and pi/2 are the same
  // position.
  double a = std::fabs(static_cast<double>(angle));
  // The slack matters for a full turn: 2 pi in single precision is slightly more than kTwoPi, and
  // without the slack fmod would turn it into almost 0.
  if (a > kTwoPi + kArcSlack) a = std::fmod(a, kTwoPi);
  return std::min(a, kTwoPi);
}

// The arc runs counter-clockwise from start to end, across 0 when end < start.
bool OnArc(double t, double start, double end) {
  // From 3 pi/2 to pi/2 the end becomes 5 pi/2. A point at t = 0 is then found one turn on, at 2
  // pi.
  if (end < start) end += kTwoPi;
  for (double turn : {-kTwoPi, 0.0, kTwoPi}) {
    if (t + turn >= start - kArcSlack && t + turn <= end + kArcSlack) return true;
  }
  return false;
}

// The outline of an axis-parallel ellipse with whole radii a, b as offsets (x right, y up),
// midpoint algorithm; each point once per quadrant it belongs to.
std::vector<std::pair<int, int>> EllipseOutline(int a, int b) {
  std::vector<std::pair<int, int>> points;
  auto add4 = [&points](int x, int y) {
    points.emplace_back(x, y);
    points.emplace_back(-x, y);
    points.emplace_back(x, -y);
    points.emplace_back(-x, -y);
  };
  // A zero radius collapses the ellipse to a straight run of pixels through the centre.
  if (a == 0 || b == 0) {
    for (int x = -a; x <= a; ++x) points.emplace_back(x, 0);
    for (int y = -b; y <= b; ++y) points.emplace_back(0, y);
    return points;
  }
  const double a2 = static_cast<double>(a) * a;
  const double b2 = static_cast<double>(b) * b;
  int x = 0;
  int y = b;
  double dx = 0;
  double dy = 2 * a2 * y;
  // d1 is the ellipse equation at the midpoint between the two candidate pixels; negative means
  // inside, so y stays. This part steps x while the outline is flatter than 45 degrees. Radii of 2
  // give (0,2), (1,2) here and (2,1), (2,0) in the second part.
  double d1 = b2 - a2 * b + 0.25 * a2;
  while (dx < dy) {
    add4(x, y);
    ++x;
    dx += 2 * b2;
    if (d1 < 0) {
      d1 += dx + b2;
    } else {
      --y;
      dy -= 2 * a2;
      d1 += dx - dy + b2;
    }
  }
  // From here y is stepped instead, so the decision value starts afresh at the midpoint (x + 0.5,
  // y - 1). Positive means outside, and x stays.
  double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
  while (y >= 0) {
    add4(x, y);
    --y;
    dy -= 2 * a2;
    if (d2 > 0) {
      d2 += a2 - dy;
    } else {
      ++x;
      dx += 2 * b2;
      d2 += dx - dy + a2;
    }
  }
  return points;
}

// Horizontal and vertical radius of a circle of radius r with an aspect (<= 0: round).
std::pair<float, float> ConicRadii(float r, float aspect) {
  r = std::fabs(r);
  if (aspect <= 0.0f || aspect == 1.0f) return {r, r};
  // The longer radius stays r: with r = 100, aspect 0.5 gives 100 by 50 and aspect 2 gives 50 by
  // 100.
  if (aspect < 1.0f) return {r, r * aspect};
  return {r / aspect, r};
}

// One parsed turtle command.
struct TurtleStep {
  char letter = 0;  // upper case: a move letter, or 'C'
  // Multiplies a move, backwards when negative; after C it is the colour number.
  int count = 1;
  // Set by the prefix B: the move draws nothing.
  bool blank = false;
  // Set by the prefix N: the position stays where the move began.
  bool stay = false;
};

// Reads a turtle string one command at a time, in either case. The prefixes B and N collect in the
// step until a letter completes it. Errors are thrown when the bad command is reached, so
// DrawTurtle has already carried out those before it.
class TurtleParser {
 public:
  explicit TurtleParser(std::string_view commands) : text_(commands) {}

  // False at the end of the string.
  bool Next(TurtleStep& step) {
    step = TurtleStep{};
    while (pos_ < text_.size()) {
      const char c = Upper(text_[pos_]);
      if (c == ' ' || c == ';') {
        ++pos_;
      } else if (c == 'B' || c == 'N') {
        (c == 'B' ? step.blank : step.stay) = true;
        ++pos_;
      } else if (c == 'C') {
        ++pos_;
        step.letter = 'C';
        // No sign is accepted, so a chosen colour is never negative; DrawTurtle takes a negative
        // penColour_ as no choice. The number must follow directly: "C 4" throws.
        if (!ReadCount(step.count, false)) Fail("C needs a colour number");
        return true;
      } else if (IsPenMove(c)) {
        ++pos_;
        step.letter = c;
        if (!ReadCount(step.count, true)) step.count = 1;
        return true;
      } else {
        Fail(std::string("unknown command \"") + text_[pos_] + "\"");
      }
    }
    // Prefixes with no letter after them, as in a string of just "BN", are dropped without an
    // error.
    return false;
  }

 private:
  static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Reads a number at pos_ and moves past it. Without one it returns false and leaves pos_ and
  // count alone; a lone sign throws, with the position still pointing at the sign.
  bool ReadCount(int& count, bool signAllowed) {
    int sign = 1;
    std::size_t p = pos_;
    if (signAllowed && p < text_.size() && (text_[p] == '+' || text_[p] == '-')) {
      sign = text_[p] == '-' ? -1 : 1;
      ++p;
    }
    if (p >= text_.size() || !IsDigit(text_[p])) {
      if (p != pos_) Fail("a sign without a number");
      return false;
    }
    long value = 0;
    while (p < text_.size() && IsDigit(text_[p])) {
      // Capping at every digit keeps a long run of digits from overflowing.
      value = std::min(value * 10 + (text_[p] - '0'), 1000000L);
      ++p;
    }
    pos_ = p;
    count = sign * static_cast<int>(value);
    return true;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("turtle commands \"" + std::string(text_) + "\": " + what +
                                " at position " + std::to_string(pos_ + 1));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

Screen::Screen() {
  for (int i = 0; i < 16; ++i) {
    // Each register takes three entries: index 6 shows register 20, so its 42, 21, 0 go to entries
    // 60 to 62.
    for (int k = 0; k < 3; ++k) registers_[3 * kIndexRegisters[i] + k] = kDefaultLook[i][k];
  }
}

// x = -320 is column 0 and x = 0 is column 320.
int Screen::ToPx(float x) {
  return RoundToPixel(static_cast<double>(x) + 320.0);
}
// Rows count downwards: y = 239 is row 0, y = 0 is row 239, y = -240 is row 479.
int Screen::ToPy(float y) {
  return RoundToPixel(239.0 - static_cast<double>(y));
}

bool Screen::InClip(int px, int py) const {
  return px >= clipX1_ && px <= clipX2_ && py >= clipY1_ && py <= clipY2_;
}

// Checks the page bounds but not the clip, which lets SetClip draw its border outside the clip.
// Only the low four bits of a colour count: 17 is stored as 1.
void Screen::WritePage(int px, int py, int c) {
  if (px < 0 || px >= kWidth || py < 0 || py >= kHeight) return;
  std::uint8_t& pixel = page_[py * kWidth + px];
  const auto value = static_cast<std::uint8_t>(c & 0x0F);
  if (pixel == value) return;
  pixel = value;
  ++revision_;
}

void Screen::Plot(int px, int py, int c) {
  if (InClip(px, py)) WritePage(px, py, c);
}

// Clears the clip rectangle only and moves the position to its centre; for a clip of 0..639 by
// 0..479 that is (-0.5, -0.5).
void Screen::ClearPage() {
  PlotFilledBox(clipX1_, clipY1_, clipX2_, clipY2_, 0);
  gx_ = 0.5f * static_cast<float>(clipX1_ + clipX2_) - 320.0f;
  gy_ = 239.0f - 0.5f * static_cast<float>(clipY1_ + clipY2_);
}

// Bit 0x80 is the leftmost pixel of a row. Unset bits are written as colour 0, so a character
// covers what was behind it.
void Screen::PlotGlyph(int px, int py, unsigned char code) {
  const std::uint8_t* rows = TextGlyph(code);
  for (int r = 0; r < kCellHeight; ++r) {
    for (int b = 0; b < kCellWidth; ++b) {
      const bool on = (rows[r] & (0x80 >> b)) != 0;
      Plot(px + b, py + r, on ? textColour_ : 0);
    }
  }
}

// Rows and columns count from 1: row 2, column 3 starts at pixel (16, 16). Text does not wrap;
// characters left of column 1 or past column 80 are left out.
void Screen::TextAt(int row, int col, std::string_view text) {
  if (row < 1 || row > kTextRows) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (c < 1) continue;
    if (c > kTextColumns) break;
    PlotGlyph(kCellWidth * (c - 1), kCellHeight * (row - 1), static_cast<unsigned char>(text[i]));
  }
}

void Screen::SetPixel(float x, float y, int c) {
  Plot(ToPx(x), ToPy(y), c);
  gx_ = x;
  gy_ = y;
}

// Outside the clip the answer is -1, even for a pixel on the page.
int Screen::GetPixel(float x, float y) const {
  const int px = ToPx(x);
  const int py = ToPy(y);
  if (!InClip(px, py)) return -1;
  return page_[py * kWidth + px];
}

// Bresenham's line with both ends included: (0,0) to (3,1) visits (0,0), (1,0), (2,1), (3,1).
// Clipped pixels are walked too and use up their dash bits, so clipping does not shift the
// pattern.
void Screen::PlotLine(int px1, int py1, int px2, int py2, int c, std::uint16_t dash) {
  const int dx = std::abs(px2 - px1);
  const int dy = -std::abs(py2 - py1);
  const int sx = px1 < px2 ? 1 : -1;
  const int sy = py1 < py2 ? 1 : -1;
  int err = dx + dy;
  int x = px1;
  int y = py1;
  int bit = 15;
  while (true) {
    if (dash & (1u << bit)) Plot(x, y, c);
    bit = (bit + 15) % 16;
    if (x == px2 && y == py2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Screen::PlotBoxOutline(int px1, int py1, int px2, int py2, int c, std::uint16_t dash) {
  // Once around, the pattern running on from edge to edge: top, right, bottom, left.
  const int left = std::min(px1, px2), right = std::max(px1, px2);
  const int top = std::min(py1, py2), bottom = std::max(py1, py2);
  PlotLine(left, top, right, top, c, dash);
  dash = AdvanceDash(dash, right - left + 1);
  // Each edge starts one pixel past the last, so no corner uses two dash bits. A box of one row or
  // one column ends early, or its pixels would be drawn twice.
  if (bottom == top) return;
  PlotLine(right, top + 1, right, bottom, c, dash);
  dash = AdvanceDash(dash, bottom - top);
  if (right == left) return;
  PlotLine(right - 1, bottom, left, bottom, c, dash);
  dash = AdvanceDash(dash, right - left);
  // With only two rows the corners are the whole left edge; drawing it would go over them again.
  if (bottom - top > 1) PlotLine(left, bottom - 1, left, top + 1, c, dash);
}

// Does no clipping: callers pass a row and ends inside the page, with px1 <= px2. A changed row
// raises revision_ once, however many pixels differ.
void Screen::FillRow(int py, int px1, int px2, int c) {
  const auto value = static_cast<std::uint8_t>(c & 0x0F);
  const auto first = page_.begin() + py * kWidth + px1;
  const auto last = page_.begin() + py * kWidth + px2 + 1;
  if (std::all_of(first, last, [value](std::uint8_t pixel) { return pixel == value; })) return;
  std::fill(first, last, value);
  ++revision_;
}

void Screen::PlotFilledBox(int px1, int py1, int px2, int py2, int c) {
  const int left = std::max(std::min(px1, px2), clipX1_);
  const int right = std::min(std::max(px1, px2), clipX2_);
  const int top = std::max(std::min(py1, py2), clipY1_);
  const int bottom = std::min(std::max(py1, py2), clipY2_);
  // A reversed width would give FillRow a reversed range. A reversed height needs no test, as the
  // loop then runs no rows.
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) FillRow(y, left, right, c);
}

void Screen::FillSpans(const PixelSpans& spans, int c) {
  for (const PixelSpan& span : spans) {
    // Clipped again here, since the clip may have changed after the spans were made.
    if (span.py < clipY1_ || span.py > clipY2_) continue;
    const int left = std::max(span.px1, clipX1_), right = std::min(span.px2, clipX2_);
    if (left <= right) FillRow(span.py, left, right, c);
  }
}

PixelSpans Screen::SpansOutsideCircle(float x, float y, float r) const {
  // The circle's leftmost and rightmost pixel on each row it crosses, as PlotConic places them.
  const int cx = ToPx(x), cy = ToPy(y);
  const int radius = RoundToPixel(std::fabs(r));
  // The reversed pair {kWidth, -1} marks a row the circle does not touch; such a row becomes one
  // span across the clip.
  std::vector<std::pair<int, int>> across(kHeight, {kWidth, -1});
  for (const auto& [ox, oy] : EllipseOutline(radius, radius)) {
    const int py = cy - oy;
    if (py < 0 || py >= kHeight) continue;
    across[py].first = std::min(across[py].first, cx + ox);
    across[py].second = std::max(across[py].second, cx + ox);
  }
  PixelSpans spans;
  for (int py = clipY1_; py <= clipY2_; ++py) {
    const auto [left, right] = across[py];
    if (right < left) {
      spans.push_back({py, clipX1_, clipX2_});
      continue;
    }
    // The outline's own pixels belong to neither span: with a clip of 0..639 and an outline from
    // 300 to 340, the row gives 0..299 and 341..639. The min and max keep a circle lying beside
    // the clip from pushing a span outside it.
    if (left > clipX1_) spans.push_back({py, clipX1_, std::min(left - 1, clipX2_)});
    if (right < clipX2_) spans.push_back({py, std::max(right + 1, clipX1_), clipX2_});
  }
  return spans;
}

// Whatever the shape, the position ends at the second point. A filled box ignores the dash.
void Screen::DrawLine(float x1, float y1, float x2, float y2, int c, LineShape shape,
                      std::uint16_t dash) {
  const int px1 = ToPx(x1), py1 = ToPy(y1), px2 = ToPx(x2), py2 = ToPy(y2);
  switch (shape) {
    case LineShape::kLine:
      PlotLine(px1, py1, px2, py2, c, dash);
      break;
    case LineShape::kBox:
      PlotBoxOutline(px1, py1, px2, py2, c, dash);
      break;
    case LineShape::kFilledBox:
      PlotFilledBox(px1, py1, px2, py2, c);
      break;
  }
  gx_ = x2;
  gy_ = y2;
}

void Screen::DrawLineTo(float x2, float y2, int c, LineShape shape, std::uint16_t dash) {
  DrawLine(gx_, gy_, x2, y2, c, shape, dash);
}

// Plots the outline, leaving out points off the arc unless whole is set, then the radii asked for,
// and leaves the position at the centre.
void Screen::PlotConic(float x, float y, float rx, float ry, int c, float start, float end,
                       bool startRadius, bool endRadius, bool whole) {
  const int cx = ToPx(x);
  const int cy = ToPy(y);
  const int a = RoundToPixel(rx);
  const int b = RoundToPixel(ry);
  const double from = ArcPosition(start);
  const double to = ArcPosition(end);
  for (const auto& [ox, oy] : EllipseOutline(a, b)) {
    if (!whole) {
      // Parameter angle of the point: (a cos t, b sin t), screen y up.
      double t = std::atan2(static_cast<double>(oy) * std::max(a, 1),
                            static_cast<double>(ox) * std::max(b, 1));
      // atan2 answers in -pi..pi, while the arc ends are positions in 0..2 pi.
      if (t < 0) t += kTwoPi;
      if (!OnArc(t, from, to)) continue;
    }
    Plot(cx + ox, cy - oy, c);
  }
  auto radius = [&](double angle) {
    const int ex = RoundToPixel(cx + rx * std::cos(angle));
    const int ey = RoundToPixel(cy - ry * std::sin(angle));
    PlotLine(cx, cy, ex, ey, c, kSolid);
  };
  if (startRadius) radius(from);
  if (endRadius) radius(to);
  gx_ = x;
  gy_ = y;
}

void Screen::DrawCircle(float x, float y, float r, int c) {
  const float radius = std::fabs(r);
  PlotConic(x, y, radius, radius, c, 0, 0, false, false, true);
}

void Screen::DrawEllipse(float x, float y, float r, int c, float aspect) {
  const auto [rx, ry] = ConicRadii(r, aspect);
  PlotConic(x, y, rx, ry, c, 0, 0, false, false, true);
}

// A negative angle asks for a line from the centre to that end. Zero cannot be negative, so -2 pi
// serves instead: as a start it is position 2 pi, and OnArc moves an end of pi/2 on to 5 pi/2.
void Screen::DrawArc(float x, float y, float r, int c, float start, float end, float aspect) {
  const auto [rx, ry] = ConicRadii(r, aspect);
  PlotConic(x, y, rx, ry, c, start, end, start < 0, end < 0, false);
}

// Fills by row runs from a stack of seeds: each seed is widened to a whole run, painted, and the
// rows above and below are searched for new seeds. The clip edge stops the fill as a border does.
// The position moves even when nothing is filled.
void Screen::FloodFill(float x, float y, int paint, int border) {
  gx_ = x;
  gy_ = y;
  const int sx = ToPx(x);
  const int sy = ToPy(y);
  if (border < 0) border = paint;
  border &= 0x0F;
  if (!InClip(sx, sy) || page_[sy * kWidth + sx] == border) return;
  // With paint = border a painted pixel is border-coloured and never entered again; otherwise
  // visited pixels are marked.
  const bool marking = (paint & 0x0F) != border;
  // Painted pixels that differ from the border still look open, so without marks the fill would
  // never end. Marks hold the number of the fill that set them, which saves clearing the array
  // each time; when the counter wraps to 0, old marks could match again and are wiped.
  if (marking) {
    if (fillMarks_.empty()) fillMarks_.assign(page_.size(), 0);
    if (++fillGeneration_ == 0) {
      std::fill(fillMarks_.begin(), fillMarks_.end(), 0);
      fillGeneration_ = 1;
    }
  }
  auto open = [&](int px, int py) {
    const int i = py * kWidth + px;
    return page_[i] != border && !(marking && fillMarks_[i] == fillGeneration_);
  };
  std::vector<std::pair<int, int>> seeds{{sx, sy}};
  while (!seeds.empty()) {
    const auto [px, py] = seeds.back();
    seeds.pop_back();
    // Another run may have painted this seed since it was pushed.
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (left > clipX1_ && open(left - 1, py)) --left;
    while (right < clipX2_ && open(right + 1, py)) ++right;
    for (int i = left; i <= right; ++i) {
      WritePage(i, py, paint);
      if (marking) fillMarks_[py * kWidth + i] = fillGeneration_;
    }
    for (int ny : {py - 1, py + 1}) {
      if (ny < clipY1_ || ny > clipY2_) continue;
      for (int i = left; i <= right; ++i) {
        // One seed per open run is enough, as widening finds the rest: with 3, 4 and 7 open in a
        // run of 3..8, only 3 and 7 are pushed.
        if (open(i, ny) && (i == left || !open(i - 1, ny))) seeds.emplace_back(i, ny);
      }
    }
  }
}

// The line joins rounded pixels, but the position keeps the unrounded sum, so rounding does not
// build up over many moves.
void Screen::TurtleMove(float dx, float dy, bool draw, bool stay, int colour) {
  const float ex = gx_ + dx;
  const float ey = gy_ + dy;
  if (draw) PlotLine(ToPx(gx_), ToPy(gy_), ToPx(ex), ToPy(ey), colour, kSolid);
  if (!stay) {
    gx_ = ex;
    gy_ = ey;
  }
}

void Screen::DrawTurtle(std::string_view commands) {
  TurtleParser parser(commands);
  TurtleStep step;
  while (parser.Next(step)) {
    if (step.letter == 'C') {
      // The colour is kept for later moves and later calls.
      penColour_ = step.count;
      continue;
    }
    const PenMove unit = PenMoveOf(step.letter);
    const auto k = static_cast<float>(step.count);
    TurtleMove(unit.dx * k, unit.dy * k, !step.blank, step.stay,
               penColour_ < 0 ? textColour_ : penColour_);
  }
}

// Copies the rectangle with both corners included: (0, 0) to (9, 9) gives 10 x 10 pixels. The clip
// plays no part, and pixels off the page are saved as 0.
ImageBlock Screen::SaveBlock(float x1, float y1, float x2, float y2) const {
  const int left = std::min(ToPx(x1), ToPx(x2)), right = std::max(ToPx(x1), ToPx(x2));
  const int top = std::min(ToPy(y1), ToPy(y2)), bottom = std::max(ToPy(y1), ToPy(y2));
  // Far-off corners can lie 100000 pixels out on either side; this limit keeps the block's size
  // small.
  if (right - left >= 2 * kWidth || bottom - top >= 2 * kHeight) {
    throw std::invalid_argument("SaveBlock: the rectangle is larger than twice the page");
  }
  ImageBlock image;
  image.width = right - left + 1;
  image.height = bottom - top + 1;
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      const bool onPage = px >= 0 && px < kWidth && py >= 0 && py < kHeight;
      image.pixels.push_back(onPage ? page_[py * kWidth + px] : 0);
    }
  }
  return image;
}

// (x, y) is the block's upper left corner. The position does not move.
void Screen::PutBlock(float x, float y, const ImageBlock& image, PutMode mode) {
  const int left = ToPx(x);
  const int top = ToPy(y);
  const auto available = static_cast<int>(image.pixels.size());
  for (int r = 0; r < image.height; ++r) {
    for (int col = 0; col < image.width; ++col) {
      const int i = r * image.width + col;
      // A block holding fewer pixels than its width and height promise is drawn as far as it goes.
      if (i >= available) return;
      const int px = left + col, py = top + r;
      // The test must come before the XOR below, which reads page_ at this pixel.
      if (!InClip(px, py)) continue;
      const int value = image.pixels[i];
      // The same XOR twice restores the page: 5 over 3 gives 6, and 5 over 6 gives 3.
      Plot(px, py, mode == PutMode::kXor ? (page_[py * kWidth + px] ^ value) : value);
    }
  }
}

void Screen::SetClip(int px1, int py1, int px2, int py2, int border) {
  const int left = std::clamp(std::min(px1, px2), 0, kWidth - 1);
  const int right = std::clamp(std::max(px1, px2), 0, kWidth - 1);
  const int top = std::clamp(std::min(py1, py2), 0, kHeight - 1);
  const int bottom = std::clamp(std::max(py1, py2), 0, kHeight - 1);
  // The border lies one pixel outside the new clip, where later drawing cannot reach it. Parts
  // beyond the page edge are dropped.
  if (border >= 0) {
    for (int px = left - 1; px <= right + 1; ++px) {
      WritePage(px, top - 1, border);
      WritePage(px, bottom + 1, border);
    }
    for (int py = top; py <= bottom; ++py) {
      WritePage(left - 1, py, border);
      WritePage(right + 1, py, border);
    }
  }
  clipX1_ = left;
  clipX2_ = right;
  clipY1_ = top;
  clipY2_ = bottom;
}

void Screen::SetPalette(const std::array<std::uint8_t, 768>& registers) {
  registers_ = registers;
  // No pixel changes, but the page looks different, so this counts as a change.
  ++revision_;
}

int Screen::RegisterOfIndex(int index) {
  if (index < 0 || index > 15) {
    throw std::out_of_range("colour index " + std::to_string(index) + " is not 0..15");
  }
  return kIndexRegisters[index];
}

std::array<std::uint8_t, 3> Screen::IndexColour(int index) const {
  const int reg = RegisterOfIndex(index);
  std::array<std::uint8_t, 3> rgb{};
  for (int k = 0; k < 3; ++k) {
    const int v = registers_[3 * reg + k] & 0x3F;
    // Scales 0..63 to 0..255, rounded to the nearest: 21 gives 85, 42 gives 170, 63 gives 255.
    rgb[k] = static_cast<std::uint8_t>((v * 255 + 31) / 63);
  }
  return rgb;
}

}  // namespace skyrond
