// skyrond report: the astronomy of one recompute pass for a date, time and site, as text for
// people or as one JSON object for scripts.
//
//   skyrond report [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR] [--sites FILE]
//                  [--catalogue 2006|2007|2026] [--json]
//
// Defaults: today, 21:00 local clock time, the current site of the locality list in use
// (N = 0..4), the data folder the program itself would use. Reads only the locality list,
// "planet.dat" and the shower catalogue. The sections of the report are in
// commands/report_sections.h.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

const CommandHelp& ReportHelp();

// The arguments after "report". Exit code 0; 2 for bad arguments (message on standard error);
// 1 for a data file that is missing or malformed.
int RunNightReport(const std::vector<std::string>& args);
int RunNightReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
