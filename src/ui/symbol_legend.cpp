/*
 * Draws one column of body symbols 20 pixels apart, then writes the labels at the same spacing.
 */
#include "ui/symbol_legend.h"

#include <array>

#include "chart/chart_text.h"
#include "chart/planet_symbols.h"

namespace skyrond {
namespace {

void Sun(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 6, 6);
  // Filled while the ring still has the fill's colour 6 as its border; recolouring it to 4 comes
  // last.
  scr.FloodFill(x, y, 6);
  scr.DrawCircle(x, y, 6, 4);
}

// A yellow disc whose right half (270 through 0 to 90 degrees) is dark.
void Moon(Screen& scr, float x, float y, float pi) {
  scr.DrawCircle(x, y, 6, 14);
  scr.FloodFill(x, y, 14);
  // This line and the arc close the right half in colour 8, so the fill from x + 2 stops at the
  // middle.
  scr.DrawLine(x, y - 6, x, y + 6, 8);
  scr.DrawArc(x, y, 6, 8, 1.5f * pi, 0.5f * pi);
  scr.FloodFill(x + 2, y, 8);
}

}  // namespace

void DrawSymbolLegend(ProgramState& s, float x0, float y0) {
  Screen& scr = s.screen;
  const float pi = static_cast<float>(s.pi);
  DrawMercurySymbol(scr, x0, y0);
  DrawVenusSymbol(scr, x0, y0 - 20);
  DrawMarsSymbol(scr, x0, y0 - 40);
  DrawJupiterSymbol(scr, x0, y0 - 60);
  DrawSaturnSymbol(scr, x0, y0 - 80);
  Sun(scr, x0, y0 - 100);
  Moon(scr, x0, y0 - 120, pi);
  const std::array<const char*, 7> labels = {
      "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Sun", "Moon           Stars"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    DrawChartText(s, x0 + 10, y0 - 2 - 20.0f * static_cast<float>(i), labels[i]);
  }
}

}  // namespace skyrond
