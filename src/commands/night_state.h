// The night the batch commands compute: their date, time, site, data folder, site list and
// catalogue options, and the start-up they make of them (program/startup.h: one start-up for
// the screen and every command, reading what the purpose needs).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "astro/clock.h"
#include "program/startup.h"

namespace skyrond {

struct NightOptions {
  std::optional<std::array<int, 3>> date;  // year, month, day; default today
  std::array<int, 2> time = {21, 0};       // hour, minute
  std::optional<int> site;                 // default the current site of "miesta.dat"
  std::optional<int> catalogueChoice;      // default the newest list (catalogue_choice.h)
  std::string dataFolder;                  // default the folder the program itself would use
  std::string sitesFile;                   // default the list data/site_list_place.h chooses
  ClockSource now = SystemTime;            // where "today" comes from
};

// The night options (commands/command_help.h: NightOptionHelp) among the options found by
// ReadArguments. Throws UsageError.
NightOptions ReadNightOptions(const std::map<std::string, std::string>& found);

// The start-up of the night for a purpose: the data folder the program itself would use unless
// one is named (then its own "miesta.dat" comes first), the date, the time, the site, the site
// list, the catalogue and the clock source.
StartOptions StartOptionsOf(const NightOptions& night, StartFor purpose);

}  // namespace skyrond
