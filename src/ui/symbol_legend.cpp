#include "ui/symbol_legend.h"

#include <array>

#include "chart/chart_text.h"

namespace skyrond {
namespace {

void Mercury(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 2, 4);
  scr.FloodFill(x, y, 14, 4);
}

void Venus(Screen& scr, float x, float y) {
  scr.DrawLine(x - 5, y, x + 5, y, 4);
  scr.DrawLine(x, y - 5, x, y + 5, 4);
  scr.DrawCircle(x, y, 2, 14);
  scr.FloodFill(x, y, 14);
  scr.DrawCircle(x, y, 2, 4);
}

void Mars(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 4);
}

void Jupiter(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 14, 4);
  scr.DrawLine(x - 3, y - 1, x + 3, y - 1, 4);
  scr.DrawLine(x - 3, y + 1, x + 3, y + 1, 4);
}

void Saturn(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 14, 4);
  scr.DrawLine(x - 5, y, x + 5, y, 4);
}

void Sun(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 6, 6);
  scr.FloodFill(x, y, 6);
  scr.DrawCircle(x, y, 6, 4);
}

// A yellow disc whose right half (270 through 0 to 90 degrees) is dark.
void Moon(Screen& scr, float x, float y, float pi) {
  scr.DrawCircle(x, y, 6, 14);
  scr.FloodFill(x, y, 14);
  scr.DrawLine(x, y - 6, x, y + 6, 8);
  scr.DrawArc(x, y, 6, 8, 1.5f * pi, 0.5f * pi);
  scr.FloodFill(x + 2, y, 8);
}

}  // namespace

void DrawSymbolLegend(ProgramState& s, float x0, float y0) {
  Screen& scr = s.screen;
  const float pi = static_cast<float>(s.pi);
  Mercury(scr, x0, y0);
  Venus(scr, x0, y0 - 20);
  Mars(scr, x0, y0 - 40);
  Jupiter(scr, x0, y0 - 60);
  Saturn(scr, x0, y0 - 80);
  Sun(scr, x0, y0 - 100);
  Moon(scr, x0, y0 - 120, pi);
  const std::array<const char*, 7> labels = {
      "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Sun", "Moon           Stars"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    DrawChartText(s, x0 + 10, y0 - 2 - 20.0f * static_cast<float>(i), labels[i]);
  }
}

}  // namespace skyrond
