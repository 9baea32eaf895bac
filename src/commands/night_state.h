// The night the batch commands compute: the site, the planet series, the clock at a date and time
// and the shower catalogue, prepared as the program prepares them at start-up, and the recompute
// pass of the astronomy and the showers.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "astro/clock.h"
#include "commands/command_arguments.h"
#include "core/program_state.h"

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

// Reads the locality list in use and "planet.dat", sets the site and the clock (the date, today by
// default, and the time) and loads the shower catalogue, as the program does at start-up. Throws
// DataError.
void PrepareNightState(ProgramState& s, const NightOptions& o);

// Sets the data folder and loads the shower catalogue of the options, checked as at start-up, for
// the commands that need no site or night. Throws DataError.
void PrepareCatalogueState(ProgramState& s, const NightOptions& o);

// The astronomy of the recompute pass, then the showers as the side panel lists them and their
// radiants.
void RunNightPass(ProgramState& s);

}  // namespace skyrond
