/*
 * Checks a right click, then traces the arrow in small steps. The clicked place is converted to
 * the radiant frame, b is lowered while q stays fixed, which leads straight away from the radiant,
 * and each step is converted back and projected. The last steps give the direction of the barbs.
 */
#include "chart/radiant_arrow.h"

#include <cmath>

#include "astro/angles.h"
#include "chart/chart_projection_use.h"
#include "core/pointer.h"

namespace skyrond {
namespace {

// One barb: a circle of radius 6 whose start and end are the same negated angle draws only
// the radius at that angle.
void DrawBarb(Screen& scr, float x, float y, float angle) {
  while (angle >= 2 * kPi) angle -= 2 * kPi;
  while (angle < 0) angle += 2 * kPi;
  // Zero cannot carry the minus sign that asks for the radius.
  if (angle == 0) angle = 1e-6f;
  scr.DrawArc(x, y, 6, 4, -angle, -angle);
}

}  // namespace

RadiantFrame SkyToRadiantFrame(float ra, float dec, float raRad, float decRad) {
  float h = raRad - ra;
  float b =
      ArcSin(std::sin(dec) * std::sin(decRad) + std::cos(dec) * std::cos(decRad) * std::cos(h));
  float q =
      ArcCos((std::cos(dec) * std::sin(decRad) * std::cos(h) - std::sin(dec) * std::cos(decRad)) /
             std::cos(b));
  // ArcCos yields q from 0 to pi only, so the sign of sin(h) picks the side; RadiantFrameToSky
  // reverses this by giving h the sign of q.
  if (std::sin(h) * std::cos(dec) < 0 && std::sin(q) * std::cos(b) >= 0) q = -q;
  return {b, q};
}

void RadiantFrameToSky(float b, float q, float raRad, float decRad, float& ra, float& dec) {
  dec = ArcSin(std::sin(b) * std::sin(decRad) - std::cos(b) * std::cos(decRad) * std::cos(q));
  float h = ArcCos((std::sin(b) * std::cos(decRad) + std::cos(b) * std::sin(decRad) * std::cos(q)) /
                   std::cos(dec));
  if (std::cos(dec) * std::sin(h) >= 0 && std::sin(q) * std::cos(b) < 0) h = -h;
  ra = raRad - h;
}

void DrawRadiantArrow(ProgramState& s, float raClick, float decClick, float raRad, float decRad) {
  Screen& scr = s.screen;
  TogglePointer(s);
  scr.SetClip(201, 66, 629, 468);
  float distance = ArcCos(std::sin(decClick) * std::sin(decRad) +
                          std::cos(decClick) * std::cos(decRad) * std::cos(raRad - raClick));
  RadiantFrame start = SkyToRadiantFrame(raClick, decClick, raRad, decRad);
  // The arc is 20 degrees long at 90 degrees from the radiant, but only 10 at 30 degrees.
  float length = std::fabs(std::sin(distance)) * DegToRad(20);
  ChartPoint tail{}, tip{};
  bool haveTail = false;
  for (float step = 0; step <= 0.02f + length; step += 0.02f) {
    float ra, dec;
    RadiantFrameToSky(start.b - step, start.q, raRad, decRad, ra, dec);
    bool visible = ProjectVisible(s, ra, dec, tip);
    // The tail is taken near the end so the barbs follow the arc's final direction: for length
    // 0.349 it is step 0.34, and the tip is 0.36.
    if (!haveTail && step >= length - 0.02f) {
      tail = tip;
      haveTail = true;
    }
    if (!visible || step == 0) {
      scr.SetPixel(tip.x, tip.y, 4);
    } else {
      scr.DrawLineTo(tip.x, tip.y, 4);
    }
  }
  if (tip.x - tail.x == 0) tail.x += 0.00001f;
  // The angle points from the tip back to the tail. For an arrow heading right it is pi, with
  // barbs at 150 and 210 degrees.
  float a = std::atan((tip.y - tail.y) / (tip.x - tail.x)) + kPi;
  if (tip.x - tail.x < 0) a += kPi;
  if (a < 0) a += 2 * kPi;
  DrawBarb(scr, tip.x, tip.y, a + kPi / 6);
  DrawBarb(scr, tip.x, tip.y, a - kPi / 6);
  scr.SetClip(0, 0, 639, 479);
  TogglePointer(s);
}

void OnChartRightClick(ProgramState& s, float x, float y) {
  if (s.showerListOpen == 1) return;
  if (x < -120 || x > 310 || y < -230 || y > 174) return;
  const int line = static_cast<int>(s.listLine);
  // The range tests must precede known[line], which line indexes.
  if (line < 1 || line > kMaxActive || line > static_cast<int>(s.activeShowers.activeCount) ||
      !s.radiants.known[line]) {
    return;
  }
  DrawRadiantArrow(s, s.pointedRA, s.pointedDec, s.radiants.ra[line], s.radiants.dec[line]);
}

}  // namespace skyrond
