#include "ui/key_dispatch.h"

#include "astro/clock.h"
#include "astro/supported_dates.h"
#include "chart/sky_chart.h"
#include "core/input.h"
#include "ui/recompute_pass.h"
#include "ui/shower_list_viewer.h"

namespace skyrond {
namespace {

// Closes a panel switch that is on and redraws the chart over it.
void CloseAndRedraw(ProgramState& s, int& panelSwitch) {
  if (panelSwitch != 1) return;
  panelSwitch = -1;
  DrawSkyChart(s);
}

// One Esc closes everything that is open, each panel with its own chart redraw.
void CloseEverything(ProgramState& s) {
  ChartOptions& o = s.chartOptions;
  if (o.graphicInfoOpen == 1) {
    o.graphicInfoOpen = -1;
    s.showerListOpen = -1;
    DrawSkyChart(s);
  }
  CloseAndRedraw(s, s.showerListOpen);
  if (CloseDaytimeList(s)) DrawSkyChart(s);
  CloseAndRedraw(s, s.showerInfoOpen);
  CloseAndRedraw(s, s.zhrCalcOpen);
  CloseAndRedraw(s, o.lmAreasOn);
  CloseAndRedraw(s, s.helpOpen);
}

float& ClockField(SkyClock& c, int field) {
  switch (field) {
    case 1:
      return c.month;
    case 3:
      return c.year;
    case 4:
      return c.hour;
    case 5:
      return c.minute;
    default:
      return c.day;
  }
}

}  // namespace

void HandleKey(ProgramState& s) {
  const std::string& key = s.keyText;
  if (key == keys::kEsc) {
    CloseEverything(s);
  } else if (key == keys::kEnter) {
    // The redraw wipes a daytime list too, so that list gives back the yearly catalogue.
    s.showerListOpen = -1;
    CloseDaytimeList(s);
    DrawSkyChart(s);
  } else if (key == keys::kUp) {
    StepClockField(s, +1);
  } else if (key == keys::kDown) {
    StepClockField(s, -1);
  } else if (key == keys::kLeft) {
    SelectClockField(s, -1);
  } else if (key == keys::kRight) {
    SelectClockField(s, +1);
  } else if (key == keys::kAltX) {
    s.exitRequested = true;
  }
}

void StepClockField(ProgramState& s, int delta) {
  const SkyClock before = s.clock;
  ClockField(s.clock, s.selectedClockField) += static_cast<float>(delta);
  NormaliseClockTime(s);
  // The clock stops at the ends of the supported years: a step beyond them is not taken.
  ComputeAstroTime(s);
  if (!IsSupportedYear(s.clock.year)) s.clock = before;
  RecomputeAndRedraw(s);
}

void SelectClockField(ProgramState& s, int direction) {
  s.selectedClockField += direction;
  if (s.selectedClockField < 1) s.selectedClockField = 5;
  if (s.selectedClockField > 5) s.selectedClockField = 1;
  NormaliseClockTime(s);
  RecomputeAndRedraw(s);
}

}  // namespace skyrond
