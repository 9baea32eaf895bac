// skyrond showers: the showers of a yearly IMO working list and the daytime radio streams, one a
// line, as text for people or as one JSON object for scripts.
//
//   skyrond showers [--catalogue 2006|2007|2026] [--data DIR] [--json]
//
// The text has a title line, a heading line, then one line a shower: its code, its name (Greek
// letters spelled out), its activity period, its maximum (an uncertain one in parentheses) and its
// ZHR as the list gives them; the daytime streams follow with "-" for the ZHR and "daytime" last.
// The shell completion takes the codes from the first word of these lines. Both catalogue files
// are checked as the program checks them at start-up.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

const CommandHelp& ShowersHelp();

// The arguments after "showers". Exit code 0; 2 for bad arguments; 1 for a catalogue that is
// missing or malformed.
int RunShowersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
