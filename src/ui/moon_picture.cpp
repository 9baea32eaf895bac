#include "ui/moon_picture.h"

#include <cmath>

namespace skyrond {
namespace {

constexpr float kCentreX = -100;
constexpr float kCentreY = 215;
constexpr float kRadius = 16;
constexpr int kLit = 14;
constexpr int kDark = 8;

// Start and end of a half circle: the right half runs from 270 through 0 to 90 degrees, the left
// half from 90 to 270 (counter-clockwise from the positive x axis).
float HalfStart(bool right, float pi) {
  return right ? 1.5f * pi : 0.5f * pi;
}
float HalfEnd(bool right, float pi) {
  return right ? 0.5f * pi : 1.5f * pi;
}

// The terminator: half an ellipse of vertical radius kRadius and horizontal radius
// kRadius * width (width 0..1). Narrower than half a pixel it is the vertical diameter.
void DrawTerminator(Screen& scr, float width, bool right, float pi) {
  if (kRadius * width < 0.5f) {
    scr.DrawLine(kCentreX, kCentreY - kRadius, kCentreX, kCentreY + kRadius, kLit);
    return;
  }
  scr.DrawArc(kCentreX, kCentreY, kRadius, kLit, HalfStart(right, pi), HalfEnd(right, pi),
              1.0f / width);
}

}  // namespace

void DrawMoonPicture(ProgramState& s, float e) {
  Screen& scr = s.screen;
  const float pi = static_cast<float>(s.pi);
  const float c = std::cos(pi * e / 180);

  scr.DrawLine(-120, 235, -80, 195, 7, LineShape::kFilledBox);
  scr.DrawCircle(kCentreX, kCentreY, kRadius, kDark);
  scr.FloodFill(kCentreX, kCentreY, kDark);

  if (e > 10 && e < 350) {
    const bool waxing = e >= 0 && e < 180;
    scr.DrawArc(kCentreX, kCentreY, kRadius, kLit, HalfStart(waxing, pi), HalfEnd(waxing, pi));
    const bool terminatorRight = (e >= 0 && e < 90) || (e >= 180 && e < 270);
    DrawTerminator(scr, std::fabs(c), terminatorRight, pi);
  }
  if (e >= 15 && e < 180) scr.FloodFill(-85, kCentreY, kLit);
  if (e >= 180 && e < 345) scr.FloodFill(-115, kCentreY, kLit);
}

}  // namespace skyrond
