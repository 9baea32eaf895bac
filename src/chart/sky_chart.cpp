#include "chart/sky_chart.h"

#include "core/pointer.h"

namespace skyrond {

void DrawSkyChart(ProgramState& s) {
  Screen& scr = s.screen;
  s.zhrCalcOpen = -1;
  TogglePointer(s);
  scr.SetClip(201, 66, 629, 468, 8);
  scr.ClearPage();
  scr.FloodFill(95, -28, 15, 8);
  scr.SetClip(0, 0, 639, 479);
  TogglePointer(s);
}

}  // namespace skyrond
