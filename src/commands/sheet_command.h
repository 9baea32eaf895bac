// skyrond sheet: the observation sheet of one night, written exactly as toolbar icon 12 writes it.
//
//   skyrond sheet [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR] [--sites FILE]
//                 [--catalogue 2006|2007|2026] [--shower CODE] [--pictures DIR] [--png] [--pdf]
//
// Starts the program without a window on the date (default today) and the catalogue (default the
// newest), moves it to the site and time (defaults: the current site, 21:00), picks the active
// shower CODE (default: the first of the list) as listLine and selectedShower, writes the sheet
// into the picture folder (default "pictures/", created when missing) and prints the file's path;
// --png also writes the same picture as an 8-bit palette PNG beside it, --pdf as a print-ready
// A4 PDF (both from the picture in memory), and prints their paths. The start-up removes the
// picture folder's stale temporary files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

const CommandHelp& SheetHelp();

// The arguments after "sheet". Exit code 0; 2 for bad arguments or a shower that is not active
// (the message names the active ones); 1 for a data or file error (the message names the file).
int RunSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace skyrond
