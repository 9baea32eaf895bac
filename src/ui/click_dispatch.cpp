#include "ui/click_dispatch.h"

#include <cmath>

#include "astro/angles.h"
#include "chart/radiant_arrow.h"
#include "chart/sky_chart.h"
#include "sheet/observation_sheet.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "ui/active_list_panel.h"
#include "ui/help_screen.h"
#include "ui/key_dispatch.h"
#include "ui/mouse_input.h"
#include "ui/palette.h"
#include "ui/recompute_pass.h"
#include "ui/refresh_panel.h"
#include "ui/shower_information.h"
#include "ui/shower_jump.h"
#include "ui/shower_list_viewer.h"
#include "ui/zhr_panel.h"

namespace skyrond {
namespace {

bool Within(float v, float low, float high) {
  return v >= low && v <= high;
}

// The strip of the 30 limiting-magnitude area numbers above the detail chart: centres the chart
// on the chosen area (the mean of its first three corners; area 6 on RA 0, Dec +23).
bool LmStripClick(ProgramState& s, float x, float y) {
  if (s.chartOptions.lmAreasOn != 1 || s.chartMode != kDetailView) return false;
  if (!Within(y, 160, 170) || !Within(x, -126, 306)) return false;
  const int k = static_cast<int>(std::floor((126 + x) / 14));
  s.selectedLmArea = k;
  const auto& c = s.lmAreaCorners[k];
  s.chartView.centreRa = (c[0] + c[2] + c[4]) / 3;
  s.chartView.centreDec = (c[1] + c[3] + c[5]) / 3;
  if (k == 6) {
    s.chartView.centreRa = 0;
    s.chartView.centreDec = DegToRad(23);
  }
  s.zoomStep = 2;
  DrawSkyChart(s);
  return true;
}

bool NightGraphCloseBox(ProgramState& s, float x, float y) {
  if (s.chartOptions.graphicInfoOpen != 1 || !Within(y, 128, 139) || !Within(x, 215, 224)) {
    return false;
  }
  s.chartOptions.graphicInfoOpen = -1;
  s.showerListOpen = -1;
  DrawSkyChart(s);
  return true;
}

// The close boxes of the ZHR calculator (on top where both panels are shown) and of the
// information panel: a click there closes the panel and redraws the chart, as Esc does.
bool PanelCloseBox(ProgramState& s, float x, float y) {
  if (!Within(y, 128, 139)) return false;
  int* panel = nullptr;
  if (s.zhrCalcOpen == 1 && Within(x, 168, 178)) {
    panel = &s.zhrCalcOpen;
  } else if (s.showerInfoOpen == 1 && Within(x, 207, 217)) {
    panel = &s.showerInfoOpen;
  } else {
    return false;
  }
  *panel = -1;
  DrawSkyChart(s);
  return true;
}

// A change of what the chart shows closes the shower list and redraws the chart.
void RedrawChartWithoutList(ProgramState& s) {
  s.showerListOpen = -1;
  DrawSkyChart(s);
}

// The action of toolbar icon 1..14.
void RunToolbarIcon(ProgramState& s, int icon) {
  ChartOptions& o = s.chartOptions;
  switch (icon) {
    case 1:
      s.chartMode = kAllSkyView;
      RedrawChartWithoutList(s);
      break;
    case 2:
      s.chartMode = kDetailView;
      RedrawChartWithoutList(s);
      break;
    case 3:
      o.equipmentLevel += 1;
      RedrawChartWithoutList(s);
      break;
    case 4:
      o.lmAreasOn = -o.lmAreasOn;
      RedrawChartWithoutList(s);
      break;
    case 5:
      o.graphicInfoOpen = -o.graphicInfoOpen;
      RedrawChartWithoutList(s);
      break;
    case 6: {
      const std::vector<std::string> listed = ListedCodes(s);
      SwitchCatalogueYear(s);
      FindListedShowersAgain(s, listed);
      RecomputeAndRedraw(s);
      break;
    }
    case 7:
      OpenShowerList(s);
      break;
    case 8:
      OpenDaytimeList(s);
      break;
    case 9:
      ShowShowerInformation(s);
      break;
    case 10:
      OpenZhrCalculator(s);
      break;
    case 11:
      ToggleNightVision(s);
      break;
    case 12:
      MakeObservationSheet(s, s.pictureFolder, SheetCopies{.pdf = true});
      break;
    case 13:
      s.siteEditorOpen = -s.siteEditorOpen;
      RecomputeAndRedraw(s);
      break;
    case 14:
      OpenHelp(s);
      break;
    default:
      break;
  }
}

// Step-up, step-down, redraw and exit buttons of the toolbar row.
bool ButtonClick(ProgramState& s, float x, float y) {
  if (!Within(y, 225, 235)) return false;
  if (Within(x, -315, -303)) {
    StepClockField(s, +1);
  } else if (Within(x, -302, -289)) {
    StepClockField(s, -1);
  } else if (Within(x, -288, -275)) {
    DrawSkyChart(s);
  } else if (Within(x, 302, 318)) {
    s.exitRequested = true;
  } else {
    return false;
  }
  return true;
}

// Month, day, year, hour and minute of the clock line.
bool ClockFieldClick(ProgramState& s, float x, float y) {
  if (!Within(y, 210, 224)) return false;
  struct Field {
    float left, right;
  };
  static constexpr Field kFields[5] = {
      {-315, -286}, {-285, -262}, {-261, -222}, {-212, -190}, {-188, -166}};
  for (int f = 0; f < 5; ++f) {
    if (Within(x, kFields[f].left, kFields[f].right)) {
      s.selectedClockField = f + 1;
      RefreshPanel(s);
      return true;
    }
  }
  return false;
}

// A shower row of the side panel: selects the shower and centres the detail chart (zoom 2) on
// its radiant. listLine is only changed by a click on a row that holds a shower.
void ShowerRowClick(ProgramState& s, float y) {
  const int line = 1 + static_cast<int>(std::floor((-y - 32) / 16));
  if (line < 1 || line > ShownShowerRows(s)) return;
  ShowListedShower(s, line);
}

// "+" zooms in, "-" zooms out; the "ZOOM" caption between them belongs to the chart area.
bool ZoomClick(ProgramState& s, float x, float y) {
  if (s.chartMode != kDetailView || !Within(x, -117, -60) || !Within(y, 160, 172)) return false;
  if (x < -100) {
    s.zoomStep += 1;
  } else if (x > -84) {
    s.zoomStep -= 1;
  } else {
    return false;
  }
  RedrawChartWithoutList(s);
  return true;
}

// A click into the chart centres the detail chart on the sky position under the pointer; coming
// from the all-sky view it starts at zoom 2. While the shower list is shown, a click on a line
// jumps to that shower's maximum.
void ChartAreaClick(ProgramState& s, float x, float y) {
  if (!Within(y, -230, 174) || !Within(x, -120, 310)) return;
  if (s.showerListOpen == 1) {
    s.listHoverLine = static_cast<int>(std::floor((174 - y) / 10));
    JumpFromShowerList(s, s.listHoverLine);
    return;
  }
  if (s.showerListOpen != -1) return;
  UpdatePointedSky(s);
  s.chartView.centreRa = s.pointedRA;
  s.chartView.centreDec = s.pointedDec;
  if (s.chartMode == kAllSkyView) s.zoomStep = 2;
  s.chartMode = kDetailView;
  s.chartDirty = 1;
  RecomputeAndRedraw(s);
}

}  // namespace

int ToolbarIcon(float x, float y) {
  if (!Within(y, 213, 235) || !Within(x, -64, 296)) return 0;
  return static_cast<int>(std::floor((92 + x) / 26));
}

void LeftClick(ProgramState& s) {
  const float x = s.mouseX, y = s.mouseY;
  // The daytime list gives back the yearly catalogue at the first click anywhere.
  if (CloseDaytimeList(s)) DrawSkyChart(s);
  if (s.zhrCalcOpen == 1 && ZhrFieldClick(s, x, y)) return;
  if (PanelCloseBox(s, x, y)) return;
  if (LmStripClick(s, x, y) || NightGraphCloseBox(s, x, y)) return;
  if (const int icon = ToolbarIcon(x, y); icon != 0) {
    RunToolbarIcon(s, icon);
    return;
  }
  if (ButtonClick(s, x, y) || ClockFieldClick(s, x, y)) return;
  if (Within(x, -312, -136)) {
    ShowerRowClick(s, y);
    return;
  }
  if (ZoomClick(s, x, y)) return;
  ChartAreaClick(s, x, y);
}

void RightClick(ProgramState& s) {
  OnChartRightClick(s, s.mouseX, s.mouseY);
}

}  // namespace skyrond
