// The program's 16-colour palette and the night-vision switch that dims it.
//
// Each entry of ProgramState::paletteTable holds the display register it drives (dacOffset =
// 1 + 3 x register, counting bytes of the 256 x 3 register table from 1) and its 6-bit red,
// green and blue intensities (0..63).
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Reads the program's constant palette list into s.paletteTable: 16 dacOffset values of entries
// 0..15, then red, green and blue of entry 0, of entry 1, ... of entry 15.
void FillPaletteTable(ProgramState& s);

// Sends the 16 entries to the page in one SetPalette call: a table of 256 registers x (red,
// green, blue) holding entry i's colour at bytes dacOffset .. dacOffset + 2 (counting from 1).
// Throws std::out_of_range for an entry whose dacOffset lies outside the table.
void ApplyPalette(ProgramState& s);

// Toolbar icon "Night vision": switches s.nightVision and either dims the normal palette (red /
// 2, green / 3, blue / 3, rounded to the nearest whole number, halves to even) or restores it
// from the constant list; applies it and pauses 0.2 s. The page itself is not redrawn.
void ToggleNightVision(ProgramState& s);

}  // namespace skyrond
