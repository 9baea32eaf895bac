// A started program for the sheet tests: the committed data folder, a date, 21:00 and a site,
// with the first screen drawn, and a shower picked as a click on its side-panel row would.
#pragma once

#include <string>

#include "core/program_state.h"
#include "program/chart_scenes.h"

namespace skyrond::sheettest {

using Session = scenes::SceneRun;

// Starts the program on the data folder (with a trailing slash) at that date, hour and site, with
// the IMO 2007 list.
Session Start(const std::string& dataFolder, int year, int month, int day, float hour = 21,
              int site = 0);

// Moves the current site to another latitude (packed D.MMSS, north positive) and runs the panel
// frame and the recompute pass again, as the locality editor does.
void MoveToLatitude(ProgramState& s, float packedLatitude);

// Makes the active shower with that code the picked one (listLine and selectedShower); throws
// std::runtime_error when it is not active.
void Pick(ProgramState& s, const std::string& code);

}  // namespace skyrond::sheettest
