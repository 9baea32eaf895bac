// skyrond zhr: the ZHR calculator's computation for one observing interval of a shower, as text
// for people or as one JSON object for scripts.
//
//   skyrond zhr [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR] [--sites FILE]
//               [--catalogue 2006|2007|2026] --shower CODE
//               (--duration MIN | --end HH:MM) [--breaks MIN] (--lm X | --triangle T/N) [--r R]
//               [--clouds PCT] --meteors N [--json]
//
// The interval starts at the clock's time (default today 21:00 at the current site); the shower
// must be one of the showers listed at that time, and not a daytime stream. Each option is
// checked against its range first (zhr_options.h); the values then go through the calculator's
// own rules (ComputeZhr), so the command and the panel agree, and the output says which r was
// used. Reads the locality list, "planet.dat", "ntri.dat" (the triangle star counts) and the
// shower catalogue.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

// The options and their ranges, for --help, the argument reader, the manual page and the
// completion.
const CommandHelp& ZhrHelp();

// The arguments after "zhr". Exit code 0; 2 for bad arguments or a shower that is not listed at
// the start (message on standard error); 1 for a data file that is missing or malformed.
int RunZhrCommand(const std::vector<std::string>& args);
int RunZhrCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
