// The fixed parts of the main screen's side panel. Panel layout, logical coordinates: clock lines
// on text rows 2 and 3, the read-out labels on row 4 from column 32, the Moon picture in
// (-120, 195)-(-80, 235), the Sun block on rows 5..9, the Moon block on rows 11..14, the shower
// block from row 17, the locality block at y -166..-237.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// The fixed parts of the panel (labels, the site's name and coordinates, the glyph strip), then
// selectedShower = 1 and the recompute pass. Run at start-up and after the locality editor.
void DrawPanelFrame(ProgramState& s);

// A longitude stored west of Greenwich (negative) as the same meridian east of it, packed
// D.MMSS: -15.30 gives 344.30. Other values are returned unchanged. The panel shows every
// longitude this way; the site list keeps the stored value, because the rise and set times
// computed from 344.30 would come out about 4 minutes off (the sidereal rate turns the extra
// 24 hours of longitude into 23.93 hours of clock time).
float EastLongitude(float packedLongitude);

}  // namespace skyrond
