/*
 * Ties the sheet's regions to the shared projection and text code: the wrappers pass on the view,
 * mode and canvas of the drawing at hand, so projected places depend on the chart set up last.
 * SheetShowers picks the showers to show and gives each a colour by its place.
 */
#include "sheet/sheet_drawing.h"

#include "chart/chart_projection_use.h"

namespace skyrond {

bool SheetProject(SheetDrawing& d, float ra, float dec, ChartPoint& p) {
  return ProjectVisible(d.chart.view, d.chart.viewMode, ra, dec, p);
}

bool SheetProject(SheetDrawing& d, const SkyDirection& place, ChartPoint& p) {
  return ProjectVisible(d.chart.view, d.chart.viewMode, place, p);
}

bool SheetProjectMark(SheetDrawing& d, float ra, float dec, ChartPoint& p) {
  return ProjectMarkVisible(d.chart.view, d.chart.viewMode, ra, dec, p);
}

float SheetCosFromCentre(const SheetDrawing& d, float ra, float dec) {
  return CosFromCentre(d.chart.view, ra, dec);
}

float SheetSinAltitude(SheetDrawing& d, const SkyDirection& place) {
  return SinAltitude(d.chart.view, place);
}

std::vector<SheetShower> SheetShowers(const ProgramState& s) {
  const int active = static_cast<int>(s.activeShowers.activeCount);
  const int picked = static_cast<int>(s.listLine);
  const int room = active <= kSheetShowers ? kSheetShowers : kSheetShowers - 1;
  std::vector<SheetShower> shown;
  // With 14 active and number 12 picked, room is 9: entries 1 to 8 are taken, 9 to 11 passed over,
  // and 12 fills the last place.
  for (int entry = 1; entry <= active && static_cast<int>(shown.size()) < room; ++entry) {
    const bool lastPlace = static_cast<int>(shown.size()) == room - 1;
    // The last place goes to a picked shower that comes later in the list.
    if (lastPlace && picked > entry && picked <= active) continue;
    // The colour follows the place, not the entry: entry 12 in ninth place gets 168.
    shown.push_back({entry, ListedShowerColour(static_cast<int>(shown.size()) + 1)});
  }
  return shown;
}

void SheetWrite(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                std::string_view text, float scale, int pen) {
  WriteCanvasText(s.fontGlyphs, d.canvas, x, y, colour, text, scale, pen);
}

void SheetWriteEach(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                    std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    SheetWrite(s, d, x + kSheetCharacterStep * static_cast<float>(k), y, colour, text.substr(k, 1));
  }
}

}  // namespace skyrond
