// The planet symbols of the chart and of the help screen's legend, centred on (x, y): small discs
// in colour 4 (Mars) or yellow ringed in colour 4, with Venus's cross, Jupiter's belts and
// Saturn's ring.
#pragma once

#include "core/screen.h"

namespace skyrond {

void DrawMercurySymbol(Screen& scr, float x, float y);
void DrawVenusSymbol(Screen& scr, float x, float y);
void DrawMarsSymbol(Screen& scr, float x, float y);
void DrawJupiterSymbol(Screen& scr, float x, float y);
void DrawSaturnSymbol(Screen& scr, float x, float y);

}  // namespace skyrond
