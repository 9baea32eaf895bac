/*
 * Brings the detail chart to a shower, from a catalogue line by way of its maximum or directly
 * from an active entry.
 */
#include "ui/shower_jump.h"

#include "astro/clock.h"
#include "showers/activity.h"
#include "showers/night_pass.h"
#include "showers/shower_maximum.h"
#include "ui/recompute_pass.h"

namespace skyrond {

void ShowListedShower(ProgramState& s, int entry) {
  // Entry 0 changes neither selection nor centre here, but the detail chart still opens.
  if (entry >= 1 && entry <= static_cast<int>(s.activeShowers.activeCount)) {
    s.selectedShower = static_cast<float>(entry);
    s.listLine = static_cast<float>(entry);
    if (s.radiants.known[entry]) {
      s.chartView.centreRa = s.radiants.ra[entry];
      s.chartView.centreDec = s.radiants.dec[entry];
    }
  }
  s.chartMode = kDetailView;
  s.chartDirty = 1;
  s.showerListOpen = -1;
  s.zoomStep = 2;
  RecomputeAndRedraw(s);
}

void JumpFromShowerList(ProgramState& s, int line) {
  if (line < 1 || line > s.catalogue.mainCount) return;
  const std::optional<LocalClockTime> maximum = ShowerMaximumTime(s, line);
  if (maximum) SetClockTo(s, *maximum);
  // Run before the lookup, which needs the active list of the new time.
  ComputeNightPass(s);
  ShowListedShower(s, ActiveEntryWithCode(s, s.catalogue.slots[line].code));
}

}  // namespace skyrond
