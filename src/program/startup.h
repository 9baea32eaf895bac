// Start-up of the program, one for the screen and every batch command: the constants and
// switches, the reference data the purpose needs (held in memory from then on), the site, the
// clock and the shower catalogue, then for the screen the page, the pointer image, the palette, the
// toolbar and the first screen, for the batch commands the first pass of the clock's instant.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "astro/clock.h"
#include "core/program_state.h"

namespace skyrond {

// What a start is for, and so what it reads:
// - kScreen: every reference file, each checked at once ("ttt.txt", the images and the chart
//   files too); the first screen is drawn (the interactive program and its headless runs);
// - kSheet: what the observation sheet draws from: the locality list, the planet series, the
//   catalogues, the stroke font, the stars, the boundaries, the figures, the constellation labels
//   and the Milky Way;
// - kNight: the locality list, the planet series and the catalogues (the night report);
// - kNightAndLmCounts: the same and the star counts of the LM areas, "ntri.dat" (zhr);
// - kCatalogues: the catalogues alone (the shower lists): no site, no clock, no pass.
// Never a window or a script: the input source is the caller's.
enum class StartFor { kScreen, kSheet, kNight, kNightAndLmCounts, kCatalogues };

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
  StartFor purpose = StartFor::kScreen;
};

// The whole start-up sequence for the purpose: for the screen ending with the first screen drawn,
// for a batch command with the first pass of the clock's instant (showers/night_pass.h) and the
// first listed shower selected. The picture folder is cleared of stale temporary files first for
// the screen and the sheet. Throws DataError.
void StartProgram(ProgramState& s, const StartOptions& options);
// Reads the reference files the purpose needs into their tables; leaves the site, the clock and
// the catalogue ready.
void LoadReferenceData(ProgramState& s, const StartOptions& options);

}  // namespace skyrond
