// skyrond profile: a shower's ZHR profile over solar longitude from the counts reported to the
// IMO's Visual Meteor Database, as a table for people, JSON or CSV for programs, and a plot.
//
//   skyrond profile --rates FILE --sessions FILE --shower CODE [--catalogue 2006|2007|2026]
//                   [--data DIR] [--r R] [--bin DEG | --min-meteors N [--bin-max DEG]]
//                   [--min-altitude DEG] [--min-lm X] [--max-f X] [--max-c X] [--strict]
//                   [--json] [--csv[=FILE]] [--png FILE]
//
// The shower is one of the catalogue's (not a daytime stream), which gives its radiant with the
// drift, the solar longitude of its maximum and r. The files are read by showers/vmdb_rates.h and
// showers/vmdb_sessions.h and reduced by showers/meteor_profile.h; every row of the rates file is
// accounted for in the output. Reads "planet.dat" and the catalogue files of the data folder.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

const CommandHelp& ProfileHelp();

// The arguments after "profile". Exit code 0; 2 for bad arguments (a shower the catalogue does not
// list among them); 1 for a file that is missing, of another form or (with --strict) holds a row
// that cannot be used, and for a data file or a picture that cannot be read or written.
int RunProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
