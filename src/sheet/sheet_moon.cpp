#include <cmath>
#include <string>

#include "astro/angles.h"
#include "sheet/sheet_flood_fill.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_shapes.h"
#include "sheet/sheet_texts.h"

namespace skyrond {
namespace {

constexpr float kMoonX = 440, kMoonY = 1430, kMoonRadius = 50;
constexpr int kAgeColour = 115;
constexpr float kTerminatorStep = 0.001f;  // radians

}  // namespace

void DrawSheetMoonPicture(ProgramState& s, SheetDrawing& d) {
  SheetCanvas& c = d.canvas;
  const float elongation = s.sunMoon.moonElongation;
  float k = std::cos(DegToRad(elongation));
  if (elongation > 180) k = -k;
  c.penWidth = 1;
  c.penColour = kSheetMoonDownColour;
  SheetDisc(c, kMoonX, kMoonY, kMoonRadius);
  // The terminator: half an ellipse of semi-axes 50 |k| and 50, bulging towards the lit limb
  // when the Moon is less than half lit.
  c.penColour = kSheetMoonUpColour;
  const int steps = static_cast<int>(std::nearbyint(kPi / kTerminatorStep));
  for (int n = 0; n <= steps; ++n) {
    const float a = -kPi / 2 + static_cast<float>(n) * kTerminatorStep;
    SheetSetPixel(c, kMoonRadius * k * std::cos(a) + kMoonX, kMoonRadius * std::sin(a) + kMoonY);
  }
  SheetCircle(c, kMoonX, kMoonY, kMoonRadius);
  // Waxing (east of the Sun) lit on the right, waning on the left.
  if (elongation >= 15 && elongation < 180) SheetFloodFill(c, kMoonX + 48, kMoonY);
  if (elongation >= 180 && elongation < 345) SheetFloodFill(c, kMoonX - 48, kMoonY);
  c.penColour = 0;
  SheetCircle(c, kMoonX, kMoonY, kMoonRadius);
}

void DrawSheetMoonAge(ProgramState& s, SheetDrawing& d) {
  const int wide = s.sunMoon.moonAge > 9.9f ? 1 : 0;
  SheetWrite(s, d, 524 - kSheetCharacterStep * static_cast<float>(wide), 1390, kAgeColour,
             SheetMoonAgeText(s.sunMoon.moonAge));
  SheetWrite(s, d, 536, 1400, kAgeColour, "d");
}

}  // namespace skyrond
