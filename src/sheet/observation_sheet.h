// The observation sheet: a 2000 x 1500 picture of the night that the clock shows, for the shower
// picked in the side panel (listLine, selectedShower), to be printed and taken to the site. From
// top to bottom and left to right: the night and the shower as titles, the Moon's phase and age,
// the twilight table and a seven-day table of Sun and Moon rise and set times, three all-sky
// charts for 21:00, 0:00 and 3:00, the night graph with twilight bands, Moon bars and the
// radiant's altitude, a detail chart around the radiant, and the table of the active showers.
//
// The picture is an 8-bit BMP file whose header and palette come from "hlavsk.dat": width and
// height patched, pixel (x, y) at byte 1078 + y x 2000 + x. It is drawn in memory and written in
// one piece; while it is drawn a progress indicator advances on the screen.
#pragma once

#include <string>

#include "core/program_state.h"
#include "sheet/sheet_file.h"

namespace skyrond {

struct SheetOutcome {
  std::string path;                 // the BMP file written ("" when none was)
  std::vector<std::string> copies;  // the PNG and PDF written beside it
  std::string error;                // why a file was not written ("" when all were)

  bool Written() const { return error.empty(); }
};

// Draws the sheet from the state the last recompute pass left and writes it into pictureFolder
// (created when missing) as code + month + day + last digit of the year + ".bmp", for example
// PER08127.bmp for the Perseids on 12 August 2007, and the copies asked for (a PNG, a PDF) of
// the same picture beside it (WriteSheetFiles: each file appears only complete, never through a
// link at its name). Afterwards the indicator's place on the screen shows the written paths, or
// the error (file and reason), until the next chart redraw. The PDF's title names the shower
// and the night.
//
// The sheet is drawn from the state without changing it: its charts, tables and curves are
// computed for their own instants. Nothing of a failure ends the program or changes the user's
// state: no shower picked, a missing or broken "hlavsk.dat" (the one file the sheet reads, found
// before anything is drawn; the other reference data is held since start-up), a folder or file
// that cannot be written. After a written BMP (even when a copy then failed) the screen's chart
// view becomes the sheet's detail chart (zoom step 4 around the radiant) for the next chart
// redraw to show.
SheetOutcome MakeObservationSheet(ProgramState& s, const std::string& pictureFolder,
                                  const SheetCopies& copies = {});

}  // namespace skyrond
