#include "ui/shower_information.h"

#include <string>

#include "astro/clock.h"
#include "core/number_text.h"
#include "core/pointer.h"
#include "showers/catalogue_text.h"
#include "showers/shower_maximum.h"
#include "ui/active_list_panel.h"
#include "ui/recompute_pass.h"
#include "ui/refresh_panel.h"

namespace skyrond {
namespace {

constexpr int kLabelColour = 7;
constexpr int kValueColour = 2;
constexpr int kDateColour = 4;

// The entry of the ActiveShowerList that holds this slot, 0 when none does.
int EntryOfSlot(const ProgramState& s, int slot) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  for (int e = 1; e <= count; ++e) {
    if (s.activeShowers.entries[e] == slot) return e;
  }
  return 0;
}

// The clock moves to the maximum and the side panel shows that time, with the shower selected
// where the list holds it then.
void MoveToMaximum(ProgramState& s, int slot) {
  const std::optional<LocalClockTime> maximum = ShowerMaximumTime(s, slot);
  if (maximum) SetClockTo(s, *maximum);
  s.selectedShower = s.listLine;
  RecomputeAndRedraw(s);
  const int entry = EntryOfSlot(s, slot);
  if (entry != 0 && static_cast<float>(entry) != s.selectedShower) {
    s.selectedShower = static_cast<float>(entry);
    s.listLine = static_cast<float>(entry);
    RefreshPanel(s);
  }
}

void DrawFrame(Screen& scr) {
  scr.DrawLine(-70, 140, 219, 20, 0, LineShape::kFilledBox);
  scr.DrawLine(-70, 140, 219, 20, 7, LineShape::kBox);
  scr.DrawLine(207, 138, 217, 128, 1, LineShape::kBox);
  scr.DrawLine(209, 136, 215, 130, 4);
  scr.DrawLine(215, 136, 209, 130, 4);
}

// The selected shower's row of the side panel, with its symbol glyph; only a row the panel
// shows can be copied.
void CopyShowerRow(ProgramState& s) {
  const int entry = static_cast<int>(s.selectedShower);
  if (entry < 1 || entry > ShownShowerRows(s)) return;
  const float y0 = -32 - 16 * s.selectedShower;
  const ImageBlock row = s.screen.SaveBlock(-312, y0, -137, y0 + 16);
  s.screen.PutBlock(-48, 130, row, PutMode::kPset);
}

void DrawLabels(ProgramState& s) {
  Screen& scr = s.screen;
  scr.SetTextColour(kLabelColour);
  const std::string year = NumberText(s.clock.year);
  scr.TextAt(9, 35, "Activity ");
  scr.TextAt(10, 35, "Maximum " + year.substr(year.size() >= 4 ? year.size() - 4 : 0));
  scr.TextAt(11, 35, "Solar longitude (J2000) ");
  scr.TextAt(12, 35, "R.A.=        Decl.= ");
  scr.TextAt(13, 35, "v =         r=         ZHR=");
  // The infinity sign of v (the velocity of the meteoroids before they meet the Earth).
  scr.DrawCircle(-39, 36, 2, kLabelColour);
  scr.DrawCircle(-35, 36, 2, kLabelColour);
}

void DrawValues(ProgramState& s, const ShowerListing& l) {
  Screen& scr = s.screen;
  const SkyClock& c = s.clock;
  const std::string month = s.monthNames[static_cast<std::size_t>(c.month)];
  scr.SetTextColour(kValueColour);
  scr.TextAt(9, 48, l.activity);
  scr.SetTextColour(kDateColour);
  scr.TextAt(10, 49,
             month + " " + TwoDigit(c.day) + "  " + TwoDigit(c.hour) + ":" + TwoDigit(c.minute));
  scr.SetTextColour(kValueColour);
  scr.TextAt(11, 59, l.solarLongitude);
  scr.TextAt(12, 40, l.ra);
  scr.TextAt(12, 54, l.dec);
  scr.TextAt(13, 40, l.velocity);
  scr.TextAt(13, 50, l.r);
  scr.TextAt(13, 63, l.zhr);
  for (const auto& [x, y] : {std::pair{170.0f, 78.0f}, {18.0f, 61.0f}, {130.0f, 61.0f}}) {
    scr.DrawCircle(x, y, 2, kValueColour);
  }
}

}  // namespace

void ShowShowerInformation(ProgramState& s) {
  const int entry = static_cast<int>(s.listLine);
  if (entry < 1 || entry > static_cast<int>(s.activeShowers.activeCount)) return;
  const int slot = s.activeShowers.entries[entry];
  if (slot > kMainShowerSlots || s.zhrCalcOpen == 1) return;
  const std::string line = MainCatalogueLine(s, slot);
  MoveToMaximum(s, slot);
  // Set once the chart redraws of the move are done: every chart redraw covers the panel.
  s.showerInfoOpen = 1;
  TogglePointer(s);
  DrawFrame(s.screen);
  CopyShowerRow(s);
  DrawLabels(s);
  DrawValues(s, ReadShowerListing(line));
  TogglePointer(s);
}

}  // namespace skyrond
