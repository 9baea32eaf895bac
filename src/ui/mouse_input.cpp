#include "ui/mouse_input.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/transforms.h"
#include "chart/projection.h"
#include "core/input.h"
#include "core/number_text.h"
#include "core/pointer.h"
#include "ui/panel_text.h"

namespace skyrond {
namespace {

constexpr int kReadoutRow = 4;
constexpr float kListMarkLeft = -119, kListMarkRight = -116;

// The selected shower's entry has a radiant to measure the distance to.
bool HasSelectedRadiant(const ProgramState& s) {
  const int entry = static_cast<int>(s.selectedShower);
  return entry >= 1 && entry <= static_cast<int>(s.activeShowers.activeCount) &&
         s.radiants.known[entry];
}

// The pointed position and its angular distance to the selected shower's radiant (0 without one).
void SetPointed(ProgramState& s, float ra, float dec) {
  s.pointedRA = ra;
  s.pointedDec = dec;
  s.pointedDistance = 0;
  if (!HasSelectedRadiant(s)) return;
  const int entry = static_cast<int>(s.selectedShower);
  const float r = s.radiants.ra[entry];
  const float d = s.radiants.dec[entry];
  s.pointedDistance =
      ArcCos(std::sin(dec) * std::sin(d) + std::cos(dec) * std::cos(d) * std::cos(r - ra));
}

bool InDetailReadoutArea(float x, float y) {
  return x > -120 && x < 310 && y > -230 && y < 173;
}

// Azimuth, altitude and the distance to the radiant at columns 33, 40 and 46.
void WriteHorizontal(ProgramState& s, float azimuth, float altitude) {
  Screen& scr = s.screen;
  scr.TextAt(kReadoutRow, 33, FormatUsing("####", RadToDeg(azimuth)));
  scr.TextAt(kReadoutRow, 40, FormatUsing("###", RadToDeg(altitude)));
  scr.TextAt(kReadoutRow, 46,
             HasSelectedRadiant(s) ? FormatUsing("####", RadToDeg(s.pointedDistance))
                                   : std::string(4, ' '));
}

// Right ascension at column 58, the signed declination at column 68.
void WriteEquatorial(ProgramState& s) {
  Screen& scr = s.screen;
  scr.TextAt(kReadoutRow, 58, FormatAngleReadout(s.pointedRA, 3));
  const std::string sign = s.pointedDec < 0 ? "-" : "+";
  scr.TextAt(kReadoutRow, 68, sign + FormatAngleReadout(std::fabs(s.pointedDec), 4));
}

// Sets the pointed position from the sky under the pointer; false where the detail chart has no
// read-out.
bool SetPointedFrom(ProgramState& s, const ChartSky& sky) {
  const float pi = static_cast<float>(s.pi);
  if (s.chartMode == kAllSkyView) {
    // The inverse gives the azimuth from the north point; the transform counts it from the south.
    const Equatorial e = HorizontalToEquatorial(s, sky.lat, sky.lon + pi);
    SetPointed(s, e.ra, e.dec);
    return true;
  }
  if (!InDetailReadoutArea(s.mouseX, s.mouseY)) return false;
  float ra = sky.lon;
  if (ra < 0) {
    ra += 2 * pi;
  } else if (ra > 2 * pi) {
    ra -= 2 * pi;
  }
  SetPointed(s, ra, sky.lat);
  return true;
}

void WriteReadout(ProgramState& s) {
  if (s.showerListOpen != -1) return;
  s.screen.SetTextColour(1);
  const ChartSky sky = ChartPointToSky(s, s.mouseX, s.mouseY);
  if (s.chartMode == kAllSkyView) {
    SetPointedFrom(s, sky);
    if (sky.lat >= 0) {
      WriteHorizontal(s, sky.lon, sky.lat);
      WriteEquatorial(s);
    }
  } else if (SetPointedFrom(s, sky)) {
    WriteEquatorial(s);
    // The detail chart reads its azimuth from the south point towards the west.
    const Horizontal h = EquatorialToHorizontal(s, s.pointedRA, s.pointedDec);
    WriteHorizontal(s, h.az, h.alt);
  }
}

// While the catalogue list fills the chart area, a red mark shows the list line under the
// pointer. The mark stands in the sheet's margin left of the text (x -119..-116): a column through
// the text would wipe the 19th character of every line, where the longest names end.
void MarkHoveredListLine(ProgramState& s) {
  const float x = s.mouseX, y = s.mouseY;
  if (s.showerListOpen != 1 || s.daytimeListOpen == 1) return;
  if (y < -230 || y > 174 || x < -120 || x > 310) return;
  s.listHoverLine = static_cast<int>(std::floor((174 - y) / 10));
  if (s.listHoverLine == s.lastHoverLine) return;
  s.screen.DrawLine(kListMarkLeft, 173, kListMarkRight, -228, 15, LineShape::kFilledBox);
  if (s.listHoverLine > 0 && s.listHoverLine <= s.catalogue.mainCount) {
    const float y0 = 173.0f - 10.0f * static_cast<float>(s.listHoverLine + 1);
    s.screen.DrawLine(kListMarkLeft, y0, kListMarkRight, y0 + 8, 4, LineShape::kFilledBox);
  }
  s.lastHoverLine = s.listHoverLine;
}

// The degree signs and minute ticks of the read-out, which the value texts overwrite.
void DrawReadoutMarks(ProgramState& s) {
  for (float x : {-30.0f, 18.0f, 74.0f}) s.screen.DrawCircle(x, 189, 2, 1);
  DrawAngleMarks(s, 162, 189, false);
  DrawAngleMarks(s, 242, 189, false);
}

}  // namespace

void RewriteReadout(ProgramState& s) {
  // Azimuth, altitude, distance, right ascension and declination: (column, cells).
  static constexpr int kValueCells[5][2] = {{33, 4}, {40, 3}, {46, 4}, {58, 6}, {68, 6}};
  TogglePointer(s);
  s.screen.SetTextColour(1);
  for (const auto& cells : kValueCells) {
    s.screen.TextAt(kReadoutRow, cells[0], std::string(static_cast<std::size_t>(cells[1]), ' '));
  }
  WriteReadout(s);
  DrawReadoutMarks(s);
  TogglePointer(s);
}

bool UpdatePointedSky(ProgramState& s) {
  return SetPointedFrom(s, ChartPointToSky(s, s.mouseX, s.mouseY));
}

bool PollMouse(ProgramState& s) {
  const MouseInfo m = s.input->MouseState();
  s.buttons = m.buttons;
  if (s.buttons == 1) s.input->Pause(0.1);
  s.mouseX = std::clamp(static_cast<float>(m.px - 320), -312.0f, 311.0f);
  s.mouseY = std::clamp(static_cast<float>(239 - m.py), -231.0f, 231.0f);
  if (s.mouseX == s.pointerX && s.mouseY == s.pointerY) return false;

  // The pointer is lifted while the read-out is written, so that it never smears into the text.
  TogglePointer(s);
  s.pointerX = s.mouseX;
  s.pointerY = s.mouseY;
  WriteReadout(s);
  MarkHoveredListLine(s);
  DrawReadoutMarks(s);
  TogglePointer(s);
  return true;
}

std::string FormatAngleReadout(float angle, int width) {
  return FormatSexagesimal(PackSexagesimal(RadToDeg(angle)), width).dm;
}

}  // namespace skyrond
