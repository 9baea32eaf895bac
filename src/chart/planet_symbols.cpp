/*
 * Draws the planet markers from circles, lines and flood fills directly on the screen, closing
 * each outline before its fill so the colour stays inside.
 */
#include "chart/planet_symbols.h"

namespace skyrond {

void DrawMercurySymbol(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 2, 4);
  scr.FloodFill(x, y, 14, 4);
}

void DrawVenusSymbol(Screen& scr, float x, float y) {
  scr.DrawLine(x - 5, y, x + 5, y, 4);
  scr.DrawLine(x, y - 5, x, y + 5, 4);
  // The first ring is yellow so that the fill covers the cross's arms inside it; the colour 4 ring
  // goes on last.
  scr.DrawCircle(x, y, 2, 14);
  scr.FloodFill(x, y, 14);
  scr.DrawCircle(x, y, 2, 4);
}

void DrawMarsSymbol(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 4);
}

void DrawJupiterSymbol(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 14, 4);
  scr.DrawLine(x - 3, y - 1, x + 3, y - 1, 4);
  scr.DrawLine(x - 3, y + 1, x + 3, y + 1, 4);
}

void DrawSaturnSymbol(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 3, 4);
  scr.FloodFill(x, y, 14, 4);
  scr.DrawLine(x - 5, y, x + 5, y, 4);
}

}  // namespace skyrond
