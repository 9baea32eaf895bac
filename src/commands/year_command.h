// skyrond year: the year's meteor showers at the user's site, every shower's maximum night with
// the dark hours, the radiant, the Moon and the rates to expect, for planning the year.
//
//   skyrond year [--year YYYY] [--site N] [--data DIR] [--sites FILE] [--catalogue 2006|2007|2026]
//                [--lm X] [--min-altitude DEG] [--shower CODE[,CODE...]] [--min-zhr X]
//                [--json] [--csv[=FILE]] [--ics FILE] [--png FILE]
//
// Defaults: the clock's year (today's), the current site, the newest list, LM 6.5, radiants from
// 20 degrees, every shower of the main list (the daytime streams of "catday.tab" are not planned).
// The options are checked as year_options.h says; the plan is showers/year_plan.h; standard
// output gets the table, the JSON or the CSV (commands/year_outputs.h); --csv=FILE, --ics
// (year_calendar.h) and --png (sheet/year_chart.h) write their files whole (core/replace_file.h)
// once every data file they need has been read. Reads the locality list, "planet.dat", the
// catalogue and, for --png, "pism.dat" and "hlavsk.dat".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

const CommandHelp& YearHelp();

// The arguments after "year". Exit code 0; 2 for bad arguments or a --shower code that the list
// does not have; 1 for a data-file error (the message names the file) or a file that cannot be
// written (named, with the reason; nothing of it is left).
int RunYearCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
