// The shower information panel over the chart (toolbar icon 9): the catalogue data of a shower
// and the date and time of its maximum, to which the clock moves.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Icon 9: the panel for the shower of entry listLine of the ActiveShowerList; nothing for a daytime
// stream, for an entry that holds no shower, or while the ZHR calculator is open. The clock moves
// to the minute of the maximum (showers/shower_maximum.h: ShowerMaximumTime from the clock's
// date), the recompute pass refreshes the side panel for that time (the chart keeps its
// picture), the shower becomes the selected one, and the panel shows its side-panel row,
// activity, maximum (the clock's month and day, and time), solar longitude of the maximum,
// radiant, v, r and ZHR as the catalogue lists them. showerInfoOpen is 1 while the panel is
// shown: until Esc, a click on its close box or the next chart redraw.
void ShowShowerInformation(ProgramState& s);

}  // namespace skyrond
