// The one-line input field that every typed value goes through.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/program_state.h"

namespace skyrond {

// Clears the field at text cell (row, col) - `width` cells, which the panel that asks for the
// text chooses - and reads a text typed there with a block cursor: printable keys append,
// Backspace removes the last character, Enter ends, Esc is ignored. The text never grows beyond
// the cleared cells, so typing leaves the neighbouring text alone. Returns what was typed when
// Enter is pressed or the input closes.
std::string ReadTextField(ProgramState& s, int row, int col, std::size_t width);

// The same field, `width` cells wide, for an entry that may be given up: Enter gives the text
// typed (possibly empty); Esc, or the input closing, gives nothing, so that nothing half-typed is
// taken.
std::optional<std::string> ReadFieldEntry(ProgramState& s, int row, int col, std::size_t width);

}  // namespace skyrond
