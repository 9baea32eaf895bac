// One observation sheet being drawn: its canvas, and the text helpers every region of the sheet
// uses.
#pragma once

#include <string_view>
#include <vector>

#include "chart/projection.h"
#include "core/program_state.h"
#include "sheet/sheet_canvas.h"
#include "sheet/sheet_font.h"

namespace skyrond {

// The sky chart of the sheet being drawn: its view (centre, scale, place on the sheet and the
// instant it shows), its view mode (kAllSkyView or kDetailView) and its projected stars.
struct SheetChart {
  ChartView view;
  int viewMode = kAllSkyView;
  std::vector<StarEntry> stars;
};

struct SheetDrawing {
  SheetCanvas canvas;
  SheetChart chart;
};

// The projection of the chart being drawn (chart/chart_projection_use.h): a point (or a fixed
// place by its direction), a radiant or the antihelion source, the cosine of the distance from
// the chart's centre, and the sine of a place's altitude at the chart's instant.
bool SheetProject(SheetDrawing& d, float ra, float dec, ChartPoint& p);
bool SheetProject(SheetDrawing& d, const SkyDirection& place, ChartPoint& p);
bool SheetProjectMark(SheetDrawing& d, float ra, float dec, ChartPoint& p);
float SheetCosFromCentre(const SheetDrawing& d, float ra, float dec);
float SheetSinAltitude(SheetDrawing& d, const SkyDirection& place);

// Colours of the sheet's palette that several regions share (15 is the page).
constexpr int kSheetPickedColour = 4;       // the picked shower, wherever it appears
constexpr int kSheetFrameColour = 1;        // chart circles and frames, titles
constexpr int kSheetAntihelionColour = 40;  // the antihelion source
constexpr int kSheetMoonDownColour = 8;     // the Moon-down strips, the dark part of the Moon
constexpr int kSheetMoonUpColour = 14;      // the Moon-up bars, the lit part of the Moon

// The sheet's tables and curves have room for 10 listed showers, in the colours 160..169.
constexpr int kSheetShowers = 10;

// The colour of the shower in place i (1..kSheetShowers) of the sheet: 160..169.
inline int ListedShowerColour(int i) {
  return 159 + i;
}

// One shower the sheet shows: its entry of the ActiveShowerList and its colour (the colour of
// its place; the picked shower is drawn red instead where a region says so).
struct SheetShower {
  int entry;
  int colour;
};

// The showers the sheet shows in its table, curves and charts, in list order: every active one
// while they fit the kSheetShowers places; otherwise kSheetShowers - 1 of them, the picked one
// (listLine) among them, and the last place of the table says how many more are active. Daytime
// streams count as the side panel lists them.
std::vector<SheetShower> SheetShowers(const ProgramState& s);

// The usual text size: 2 pixels per glyph unit, a 2-pixel pen, 12 pixels per character.
constexpr float kSheetTextScale = 2;
constexpr int kSheetTextPen = 2;
constexpr float kSheetCharacterStep = kSheetTextScale * kGlyphAdvance;

// A text from (x, y) in a colour, with the pair rules of the font.
void SheetWrite(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                std::string_view text, float scale = kSheetTextScale, int pen = kSheetTextPen);
// The characters of a text one at a time, 12 pixels apart: no character takes a pair rule.
void SheetWriteEach(const ProgramState& s, SheetDrawing& d, float x, float y, int colour,
                    std::string_view text);

}  // namespace skyrond
