/*
 * Draws the active showers on the side panel and keeps the selection on the same shower when the
 * list changes. Rows, list entries and positions count from 1, and the number of shown rows limits
 * both drawing and selection. Around a rebuild, the selected slots are read before it and turned
 * back into rows after it; when the catalogue changes too, the entries must first be pointed at
 * the new slots.
 */
#include "ui/active_list_panel.h"

#include "chart/sky_chart.h"
#include "core/pointer.h"
#include "data/leading_number.h"
#include "showers/activity.h"
#include "ui/panel_text.h"

namespace skyrond {
namespace {

bool StartsSymbolCode(char c) {
  return c == '0' || c == '1' || c == '2';
}

int RowColour(const ProgramState& s, int entry, int slot) {
  // Tested first, so a daytime stream stays green even when selected.
  if (slot > kMainShowerSlots) return 2;
  return static_cast<float>(entry) == s.selectedShower ? 4 : 1;
}

void DrawRow(ProgramState& s, int entry) {
  Screen& scr = s.screen;
  const int slot = s.activeShowers.entries[entry];
  const ShowerRecord& shower = s.catalogue.slots[slot];
  const int row = kFirstShowerRow + entry - 1;
  const int colour = RowColour(s, entry, slot);
  scr.SetTextColour(colour);
  // A shower listed through the year-end test keeps its stored name.
  if (ListedByYearEndTest(s, slot)) {
    scr.TextAt(row, 2, shower.name);
  } else {
    const ShownName shown = ShowSymbolCodes(shower.name);
    scr.TextAt(row, 2, shown.text);
    if (shown.position > 0) {
      // A character cell is 8 wide and 16 high: position 4 on row 18 puts the glyph at x = -312 +
      // 24 = -288, y = 242 - 288 = -46.
      CopyGlyph(s, shown.glyph, -312.0f + 8.0f * static_cast<float>(shown.position - 1),
                242.0f - 16.0f * static_cast<float>(row), colour);
    }
  }
  scr.TextAt(row, 21, shower.code);
}

// The catalogue slot at a list position, 0 when the position holds no shown row.
int SlotAt(const ProgramState& s, float position) {
  const int entry = static_cast<int>(position);
  // Positions are floats; one with a fraction, such as 2.5, names no row.
  if (entry < 1 || entry > ShownShowerRows(s) || static_cast<float>(entry) != position) return 0;
  return s.activeShowers.entries[entry];
}

// The shown row that lists the slot; row 1 when none does.
float PositionOf(const ProgramState& s, int slot) {
  const int rows = ShownShowerRows(s);
  // Slot 0 skips the search, since an entry whose code is gone also holds 0 and would match.
  for (int entry = 1; entry <= rows && slot != 0; ++entry) {
    if (s.activeShowers.entries[entry] == slot) return static_cast<float>(entry);
  }
  return 1;
}

}  // namespace

ShownName ShowSymbolCodes(const std::string& name) {
  ShownName shown;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A digit 0 to 2 that ends the name has no partner and stays as text. "01-Cap" gives glyph 1,
    // text " -Cap" and position 1.
    if (StartsSymbolCode(name[i]) && i + 1 < name.size()) {
      shown.glyph = static_cast<int>(LeadingNumber(name.substr(i, 2)));
      shown.text += ' ';
      shown.position = static_cast<int>(shown.text.size());
      ++i;
    } else {
      shown.text += name[i];
    }
  }
  return shown;
}

int ShownShowerRows(const ProgramState& s) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  // Nine active showers show 7 rows and "and 2 more showers", so the count in that line is at
  // least 2.
  return count <= kPanelShowerRows ? count : kPanelShowerRows - 1;
}

ShowerSelection SelectedSlots(const ProgramState& s) {
  return {SlotAt(s, s.selectedShower), SlotAt(s, s.listLine)};
}

void KeepSelection(ProgramState& s, const ShowerSelection& slots) {
  s.selectedShower = PositionOf(s, slots.selectedSlot);
  s.listLine = PositionOf(s, slots.lineSlot);
}

void DrawActiveShowerList(ProgramState& s) {
  // The second call at the end undoes this one; a return in between would leave the pointer
  // toggled.
  TogglePointer(s);
  const int rows = ShownShowerRows(s);
  for (int entry = 1; entry <= rows; ++entry) DrawRow(s, entry);
  const int more = static_cast<int>(s.activeShowers.activeCount) - rows;
  if (more > 0) {
    s.screen.SetTextColour(1);
    s.screen.TextAt(kFirstShowerRow + rows, 2, "and " + std::to_string(more) + " more showers");
  }
  if (s.chartMode == kDetailView) DrawSelectedShowerStrip(s);
  TogglePointer(s);
}

void FindListedShowersAgain(ProgramState& s, const std::vector<std::string>& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    std::int16_t found = 0;
    // The first slot with the code wins, and the search takes in the daytime slots too.
    for (int slot = 1; slot <= kLastDaytimeSlot && found == 0; ++slot) {
      if (s.catalogue.slots[slot].code == codes[i]) found = static_cast<std::int16_t>(slot);
    }
    // codes[i] belongs to entry i + 1, so the codes must be in list order.
    s.activeShowers.entries[i + 1] = found;
  }
}

}  // namespace skyrond
