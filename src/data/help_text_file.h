// "ttt.txt": the help text of the help screen.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// The first kHelpLines text items (a comma also ends one: data/text_items.h). Throws DataError
// "<path>: item 3 of 12: the file ends early" for a file with fewer items, and for a missing or
// unreadable file.
HelpLines ReadHelpText(const std::string& path);

}  // namespace skyrond
