// The one-line input field that every typed value goes through.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/program_state.h"

namespace skyrond {

// The cells of a field: 17, or kZhrFieldWidth (5) while the ZHR calculator is open.
std::size_t TextFieldWidth(const ProgramState& s);

// Clears the field at text cell (row, col) - TextFieldWidth cells - and reads a text typed there
// with a block cursor: printable keys append, Backspace removes the last character, Enter ends,
// Esc is ignored. The text never grows beyond the cleared cells, so typing leaves the neighbouring
// text alone. Returns what was typed when Enter is pressed or the input closes.
std::string ReadTextField(ProgramState& s, int row, int col);

// The same field, `width` cells wide, for an entry that may be given up: Enter gives the text
// typed (possibly empty); Esc, or the input closing, gives nothing, so that nothing half-typed is
// taken.
std::optional<std::string> ReadFieldEntry(ProgramState& s, int row, int col, std::size_t width);

}  // namespace skyrond
