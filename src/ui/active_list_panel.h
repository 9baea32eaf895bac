// The active showers at the foot of the side panel: one row per entry of the ActiveShowerList
// from text row 18, the name at column 2 and the code at column 21. The selected entry is red
// (colour 4), the others blue (1), daytime streams always green (2).
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// Rows 18..25 lie above the locality block. When more showers are active than the rows hold, the
// last row says how many more there are ("and 3 more showers"), so none is dropped unseen.
constexpr int kPanelShowerRows = 8;
constexpr int kFirstShowerRow = 18;

// A catalogue name as the panel shows it: a two-digit symbol code (a pair starting with 0, 1 or
// 2, "01" for alpha) becomes one blank, where glyph `glyph` of the strip is drawn. position is the
// 1-based place of that blank in text, 0 without a code; with several codes the last one wins.
struct ShownName {
  std::string text;
  int glyph = 0;
  int position = 0;
};

ShownName ShowSymbolCodes(const std::string& name);

// Writes the rows of the ActiveShowerList into the cleared row area, with the pointer hidden
// while drawing; on the detail chart the strip above the chart is drawn again from the selection.
void DrawActiveShowerList(ProgramState& s);

// The selection follows the shower, not the row: the catalogue slots that selectedShower and
// listLine name before the list is built again (0 where one names no shown row), and after it
// the rows that list them (row 1 for a slot no row lists).
struct ShowerSelection {
  int selectedSlot = 0;
  int lineSlot = 0;
};
ShowerSelection SelectedSlots(const ProgramState& s);
void KeepSelection(ProgramState& s, const ShowerSelection& slots);

// After a change of catalogue: points the list's entries at the slots that hold the same codes
// in the catalogue now loaded (0 where a code is gone), so that the rebuild that follows keeps
// the selection on the same shower rather than on a slot that now holds another.
void FindListedShowersAgain(ProgramState& s, const std::vector<std::string>& codes);

// The number of entries that have a row on the panel: all of them when they fit the 8 rows,
// otherwise the first 7 (the last row then counts the rest).
int ShownShowerRows(const ProgramState& s);

}  // namespace skyrond
