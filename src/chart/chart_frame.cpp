#include "chart/chart_frame.h"

#include <string>

#include "chart/chart_text.h"
#include "core/number_text.h"

namespace skyrond {
namespace {

// Characters 6 pixels apart from (x, y), each start point set in the given colour.
void DrawSpacedText(ProgramState& s, float x, float y, int pointColour, const std::string& text) {
  for (char ch : text) {
    DrawGlyphAt(s, x, y, pointColour, static_cast<unsigned char>(ch));
    x += 6;
  }
}

// The star-count table of the selected area: count, then the limiting magnitude for it.
void DrawLmCountTable(ProgramState& s) {
  Screen& scr = s.screen;
  scr.DrawLine(-119, 156, -62, -229, 15, LineShape::kFilledBox);
  scr.DrawTurtle("c4");
  DrawSpacedText(s, -112, 145, 15, std::string(" N  LM  ").substr(0, 7));
  scr.DrawTurtle("c7");
  float y = 135;
  for (int j = 1; j < kLmCounts; ++j) {
    int value = s.lmStarCounts[s.selectedLmArea + (kLmAreas + 1) * j];
    if (value == 0) break;
    std::string text = (TwoDigit(j) + NumberText(value / 100.0 + 0.001) + "  ").substr(0, 7);
    float x = -112;
    bool afterPoint = false;
    for (char ch : text) {
      if (afterPoint) x -= 3;
      DrawGlyphAt(s, x, y, 15, static_cast<unsigned char>(ch));
      afterPoint = ch == '.';
      x += 6;
    }
    y -= 9;
  }
}

}  // namespace

// "N" above the chart; the all-sky view adds "S" below it and "E", "W" at the sides. The start
// points of N and S are set in colour 0 in the all-sky view, in the current colour otherwise.
void DrawCardinalPoints(ProgramState& s) {
  Screen& scr = s.screen;
  scr.DrawTurtle("c7");
  const int current = scr.TextColour();
  const bool allSky = s.chartMode == kAllSkyView;
  DrawGlyphAt(s, 93, 178, allSky ? 0 : current, 'N');
  if (!allSky) return;
  DrawGlyphAt(s, 93, -237, 0, 'S');
  DrawGlyphAt(s, -114, -32, current, 'E');
  DrawGlyphAt(s, 300, -32, current, 'W');
}

void DrawLmStrip(ProgramState& s) {
  Screen& scr = s.screen;
  scr.DrawLine(-119, 173, 309, 156, 15, LineShape::kFilledBox);
  for (int i = 1; i <= kLmAreas; ++i) {
    float x = -126 + 14.0f * i, y = 162;
    scr.DrawLine(x - 2, y - 2, x + 10, y + 8, 8, LineShape::kBox);
    std::string label = TwoDigit(i);
    scr.DrawTurtle("c1");
    DrawGlyphAt(s, x, y, 15, static_cast<unsigned char>(label[0]));
    DrawGlyphAt(s, x + 5, y, 15, static_cast<unsigned char>(label[1]));
  }
  if (s.selectedLmArea > 0 && s.selectedLmArea <= kLmAreas) DrawLmCountTable(s);
  s.selectedLmArea = 0;
}

void DrawZoomButtons(ProgramState& s) {
  Screen& scr = s.screen;
  scr.DrawLine(-119, 157, -62, 173, 15, LineShape::kFilledBox);
  const float y = 161;
  for (float x : {-117.0f, -76.0f}) {
    scr.DrawLine(x, y - 1, x + 11, y + 10, 7, LineShape::kBox);
    scr.DrawLine(x + 3, y + 4, x + 8, y + 5, 4, LineShape::kBox);
  }
  scr.DrawLine(-117 + 5, y + 2, -117 + 6, y + 7, 4, LineShape::kBox);
  scr.DrawTurtle("c4");
  DrawSpacedText(s, -102, 162, 15, "ZOOM");
}

}  // namespace skyrond
