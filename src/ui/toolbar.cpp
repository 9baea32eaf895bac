/*
 * Paints the icon strip, three small buttons, a crossed box and the double screen border at fixed
 * pixel positions.
 */
#include "ui/toolbar.h"

namespace skyrond {
namespace {

// A triangle outlined by three lines and filled from an inner point.
void DrawTriangleButton(Screen& scr, float ax, float ay, float bx, float by, float tipX, float tipY,
                        float fillY) {
  scr.DrawLine(ax, ay, bx, by, 2);
  scr.DrawLine(tipX, tipY, bx, by, 2);
  scr.DrawLine(tipX, tipY, ax, ay, 2);
  // The three sides must be closed in colour 2 first, or the fill would leak out.
  scr.FloodFill(tipX, fillY, 2);
}

}  // namespace

void DrawToolbar(ProgramState& s) {
  Screen& scr = s.screen;
  // With XOR, a second call over the same picture would erase the strip.
  scr.PutBlock(-64, 235, s.iconStrip, PutMode::kXor);

  scr.DrawLine(-314, 225, -304, 235, 7, LineShape::kBox);
  DrawTriangleButton(scr, -312, 227, -306, 227, -309, 233, 230);

  scr.DrawLine(-300, 225, -290, 235, 7, LineShape::kBox);
  DrawTriangleButton(scr, -298, 233, -292, 233, -295, 227, 230);

  scr.DrawLine(-286, 225, -276, 235, 7, LineShape::kBox);
  scr.DrawCircle(-281, 230, 3, 4);
  scr.FloodFill(-281, 230, 4);

  scr.DrawLine(304, 225, 314, 235, 4);
  scr.DrawLine(304, 235, 314, 225, 4);
  // Drawn after the diagonals so that the corners end in colour 7.
  scr.DrawLine(304, 225, 314, 235, 7, LineShape::kBox);

  scr.DrawLine(-320, -240, 319, 239, 7, LineShape::kBox);
  scr.DrawLine(-319, -239, 318, 238, 7, LineShape::kBox);
}

}  // namespace skyrond
