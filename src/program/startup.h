// Start-up and exit of the program: the constants and switches, the page, the pointer image, the
// palette, the reference data, the clock, the site, the shower catalogue and the toolbar, then the
// first screen.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "astro/clock.h"
#include "core/program_state.h"

namespace skyrond {

struct StartOptions {
  std::string dataFolder = "";                            // with a trailing slash
  std::optional<std::array<int, 3>> date = std::nullopt;  // year, month, day instead of today
  // Instead of the newest list (catalogue_choice.h).
  std::optional<int> catalogueChoice = std::nullopt;
  std::string pictureFolder = "";  // with a trailing slash; empty: "pictures/"
  // Hour and minute instead of 21:00.
  std::optional<std::array<int, 2>> time = std::nullopt;
  // A site of "miesta.dat" instead of its current site; the file is not changed.
  std::optional<int> site = std::nullopt;
  // The locality list to use instead of the one data/site_list_place.h chooses (--sites FILE).
  std::string sitesFile = "";
  // dataFolder was found rather than named: the user's own list comes before its "miesta.dat".
  bool dataFolderFound = false;
  // Where "today" comes from, when no date is given.
  ClockSource now = SystemTime;
};

// The whole start-up sequence, ending with the first screen drawn. Throws DataError.
void StartProgram(ProgramState& s, const StartOptions& options);
// Reads every reference file into its table; leaves the site, the clock and the catalogue ready.
void LoadReferenceData(ProgramState& s, const StartOptions& options);

}  // namespace skyrond
