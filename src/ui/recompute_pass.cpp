#include "ui/recompute_pass.h"

#include "chart/night_graph.h"
#include "chart/sky_chart.h"
#include "showers/night_pass.h"
#include "ui/active_list_panel.h"
#include "ui/locality_editor.h"
#include "ui/mouse_input.h"
#include "ui/panel_frame.h"
#include "ui/refresh_panel.h"

namespace skyrond {

void RecomputeAndRedraw(ProgramState& s) {
  if (s.siteEditorOpen == 1) {
    // The editor closes itself (siteEditorOpen = -1); the frame then runs this pass once more
    // with the chosen site, and the read-out is written for it.
    EditLocality(s);
    DrawPanelFrame(s);
    RewriteReadout(s);
    return;
  }
  const ShowerSelection selection = SelectedSlots(s);
  ComputeNightPass(s);
  KeepSelection(s, selection);
  SetScreenChartInstant(s);
  RefreshPanel(s);
  if (s.chartDirty == 1) {
    DrawSkyChart(s);
    s.chartDirty = 0;
  }
  if (s.chartOptions.graphicInfoOpen == 1) DrawNightGraph(s);
}

}  // namespace skyrond
