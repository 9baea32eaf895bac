/*
 * Draws the rate calculator over the chart and turns clicks on it into stored inputs. Opening the
 * panel and clicking a field both lead to ZhrRecalculate, which resolves the selected shower to a
 * catalogue slot, computes the values and repaints the panel from frame to result. The typed
 * inputs live in s.zhr and outlast each repaint; the computed ZhrValues are rebuilt on each call.
 * The drawing helpers run in a fixed order because later ones write over what earlier ones left.
 */
#include "ui/zhr_panel.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/pointer.h"
#include "data/leading_number.h"
#include "showers/catalogue_text.h"
#include "showers/zhr_calculation.h"
#include "ui/text_field.h"

namespace skyrond {
namespace {

constexpr int kLabelColour = 7;
constexpr int kValueColour = 4;
constexpr int kLabelColumn = 33;

// A number as the panel prints it, or "?" in its place when it is not finite: a rate beyond the
// single-precision range reads "?", not "Inf".
std::string ShownNumber(double v) {
  return std::isfinite(v) ? PrintNumber(v) : " ? ";
}

std::string ShownUsing(std::string_view pattern, double v) {
  if (std::isfinite(v)) return FormatUsing(pattern, v);
  // The question mark goes in the last cell, so the text is as wide as the pattern: "##.##" gives
  // four spaces and "?". The pattern must not be empty, or size() - 1 would wrap around.
  return std::string(pattern.size() - 1, ' ') + "?";
}

// The catalogue slot of the selected shower, 0 when no entry is selected.
int SelectedSlot(const ProgramState& s) {
  // Entries count from 1, so an activeCount of 5 admits selections 1 to 5.
  const int entry = static_cast<int>(s.selectedShower);
  if (entry < 1 || entry > static_cast<int>(s.activeShowers.activeCount)) return 0;
  return s.activeShowers.entries[entry];
}

void DrawFrame(ProgramState& s) {
  Screen& scr = s.screen;
  // The filled box has to come first, since it blanks the area on which the border and the small
  // crossed box are then drawn.
  scr.DrawLine(-70, 140, 180, -40, 0, LineShape::kFilledBox);
  scr.DrawLine(-70, 140, 180, -40, 7, LineShape::kBox);
  scr.DrawLine(168, 138, 178, 128, 1, LineShape::kBox);
  scr.DrawLine(170, 136, 176, 130, 4);
  scr.DrawLine(176, 136, 170, 130, 4);
}

// The title, the selected shower's row of the side panel and the night.
void DrawHeading(ProgramState& s, const ZhrValues& v) {
  Screen& scr = s.screen;
  scr.SetTextColour(2);
  scr.TextAt(8, 40, "ZHR Calculator");
  // Rows are 16 units high: selection 3 gives y0 = -80 and copies the strip from -80 to -64. The
  // row is taken from the screen, not redrawn, so the side panel must already show it there.
  const float y0 = -32 - 16 * s.selectedShower;
  const ImageBlock row = scr.SaveBlock(-312, y0, -162, y0 + 16);
  scr.PutBlock(-63, 112, row, PutMode::kPset);
  scr.SetTextColour(1);
  scr.TextAt(9, 52, v.night);
}

void DrawLabels(ProgramState& s, const ZhrValues& v) {
  Screen& scr = s.screen;
  scr.SetTextColour(kLabelColour);
  // Label i goes to row 10 + i, and the gaps leave room for values. In the "lm=" label the bracket
  // falls in column 47, so DrawValues can put the triangle text inside it from column 48.
  static const char* const kLabels[] = {
      "interval", "duration        min", "interrupt.      min",    "lm= ?         (tri/n)",
      "r=",       "clouds    %",         "h =             cos z=", "N met.  "};
  for (int i = 0; i < 8; ++i) scr.TextAt(10 + i, kLabelColumn, kLabels[i]);
  scr.SetTextColour(1);
  // With a five-character start time the question mark lands in column 52, exactly where
  // DrawValues then writes the end time.
  scr.TextAt(10, 44, v.start + " - ?");
  scr.SetTextColour(kValueColour);
  scr.TextAt(17, 49, "ZHR=");
}

void DrawValues(ProgramState& s, const ZhrValues& v, const ZhrInputs& in) {
  Screen& scr = s.screen;
  scr.SetTextColour(kValueColour);
  scr.TextAt(10, 52, v.end.empty() ? "?" : v.end);
  scr.TextAt(11, 43, v.end.empty() ? " ?" : ShownNumber(v.duration));
  // Empty text or zero stands for a value not yet given and prints as a question mark; for breaks
  // and cloud cover zero is a real value and prints as 0.
  scr.TextAt(12, 44, v.breaks > 0 ? ShownNumber(v.breaks) : "0");
  scr.TextAt(13, 48, in.triangleText.empty() ? "tri/n" : PaddedTriangleText(in.triangleText));
  scr.TextAt(13, 36, v.lm == 0 ? " ?" : ShownUsing("##.##", v.lm));
  scr.TextAt(15, 39, v.clouds != 0 ? ShownNumber(v.clouds) : " 0");
  scr.TextAt(14, 36, v.r > 1 ? ShownUsing("##.#", v.r) : " ?");
  scr.SetTextColour(1);
  scr.TextAt(16, 36, ShownUsing("###.#", v.altitudeDeg));
  scr.TextAt(16, 55, ShownUsing("##.###", v.cosZenith));
  scr.SetTextColour(kValueColour);
  scr.TextAt(17, 40, v.meteorCount != 0 ? ShownNumber(v.meteorCount) : "?");
}

void DrawResult(ProgramState& s, const ZhrValues& v) {
  Screen& scr = s.screen;
  scr.SetTextColour(kValueColour);
  scr.TextAt(17, 53, ShownUsing("#####", v.zhr));
  // The error is rounded down, so 12.7 prints as 12; floor leaves infinities and NaN as they are,
  // and ShownNumber still turns them into a question mark.
  scr.TextAt(17, 58, ShownNumber(std::floor(v.error)));
  // The plus-minus sign between the rate and its error.
  scr.DrawLine(137, -22, 141, -22, kValueColour);
  scr.DrawLine(139, -20, 139, -24, kValueColour);
  scr.DrawLine(137, -26, 141, -26, kValueColour);
}

// An input field: its click rectangle (logical coordinates, bounds excluded), the text cell
// where it is typed, and how the typed text is stored.
struct ZhrField {
  float left, right, bottom, top;
  int row, column;
  void (*store)(ZhrInputs& in, const std::string& text);
};

// The rectangles do not overlap, so their order is free. Neighbours share an edge that belongs to
// neither: a click at y = 80 hits neither the end time nor the duration.
const ZhrField kFields[] = {
    {24, 130, 80, 96, 10, 52,
     [](ZhrInputs& in, const std::string& t) {
       in.endText = t;
       // A new end time discards a duration typed earlier; typing a duration leaves the end text
       // alone.
       in.duration = 0;
     }},
    {15, 48, 66, 80, 11, 44,
     [](ZhrInputs& in, const std::string& t) { in.duration = LeadingNumber(t); }},
    {21, 48, 50, 66, 12, 44,
     [](ZhrInputs& in, const std::string& t) { in.breaks = LeadingNumber(t); }},
    {-36, -12, 33, 50, 13, 37,
     [](ZhrInputs& in, const std::string& t) {
       in.lm = LeadingNumber(t);
       in.triangleText.clear();
     }},
    {50, 100, 33, 50, 13, 48, [](ZhrInputs& in, const std::string& t) { in.triangleText = t; }},
    {-45, -8, 17, 33, 14, 36,
     [](ZhrInputs& in, const std::string& t) { in.userR = LeadingNumber(t); }},
    {-13, 5, 1, 17, 15, 40,
     [](ZhrInputs& in, const std::string& t) { in.clouds = LeadingNumber(t); }},
    {-13, 24, -31, -15, 17, 40,
     [](ZhrInputs& in, const std::string& t) { in.meteorCount = LeadingNumber(t); }},
};

}  // namespace

void OpenZhrCalculator(ProgramState& s) {
  s.zhrCalcOpen = 1;
  if (!ZhrRecalculate(s)) s.zhrCalcOpen = -1;
}

bool ZhrRecalculate(ProgramState& s) {
  const int slot = SelectedSlot(s);
  // This return comes before the first TogglePointer, so the two calls stay paired, and before any
  // change to the inputs.
  if (slot < 1 || slot > kMainShowerSlots) return false;
  ZhrInputs& in = s.zhr;
  if (slot != in.lastZhrSlot) ForgetShowerZhrInputs(in);
  const ZhrValues v = ComputeZhr(s, in, CatalogueR(s, slot));
  TogglePointer(s);
  DrawFrame(s);
  DrawHeading(s, v);
  DrawLabels(s, v);
  DrawValues(s, v, in);
  if (v.hasResult) DrawResult(s, v);
  // Recorded only after a successful drawing, so passing through an empty selection and back to
  // the same shower does not by itself clear its inputs.
  in.lastZhrSlot = static_cast<std::int16_t>(slot);
  TogglePointer(s);
  return true;
}

bool ZhrFieldClick(ProgramState& s, float x, float y) {
  for (const ZhrField& f : kFields) {
    if (x > f.left && x < f.right && y > f.bottom && y < f.top) {
      f.store(s.zhr, ReadTextField(s, f.row, f.column, kZhrFieldWidth));
      // The result is ignored: the click was inside a field and counts as handled either way.
      ZhrRecalculate(s);
      return true;
    }
  }
  return false;
}

}  // namespace skyrond
