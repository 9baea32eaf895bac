// The one-line input field that every typed value goes through.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Clears the field at text cell (row, col) - 17 cells, or 5 while the ZHR calculator is open -
// and reads a text typed there with a block cursor: printable keys append, Backspace removes the
// last character, Enter ends. The text never grows beyond the cleared cells, so typing leaves the
// neighbouring text alone. Returns what was typed when Enter is pressed or the input closes.
std::string ReadTextField(ProgramState& s, int row, int col);

}  // namespace skyrond
