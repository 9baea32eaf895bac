/*
 * Makes one observation sheet for the shower picked in the side panel. The pick and the template
 * are checked first, so those failures return before a canvas exists; then the header, the drawing
 * and the files follow in that order on one canvas. DataError is caught here and turned into an
 * outcome with its message shown on screen. Once at least one file is written, the screen's chart
 * settings are changed to match the sheet.
 */
#include "sheet/observation_sheet.h"

#include <cstdio>

#include "chart/projection.h"
#include "core/data_error.h"
#include "sheet/sheet_charts.h"
#include "sheet/sheet_drawing.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_progress.h"
#include "sheet/sheet_texts.h"
#include "showers/shower_names.h"

namespace skyrond {
namespace {

constexpr const char* kProgramTitle = "Skyrond";
constexpr const char* kAuthorLine = "meteor observers";

// The chart the next redraw of the screen shows after a sheet: the sheet's detail chart, zoom
// step 4 around the radiant.
constexpr int kDetailZoomStep = 4;

// Sets only the view state and draws nothing itself.
void ShowTheSheetsDetailChartNext(ProgramState& s) {
  s.chartMode = kDetailView;
  s.zoomStep = kDetailZoomStep;
  const Equatorial centre = SheetDetailCentre(s);
  SetChartCentre(s.chartView, centre.ra, centre.dec);
}

// The whole picture after the header, in its order; returns with the indicator removed.
void DrawSheet(ProgramState& s, SheetDrawing& d) {
  // The label comes out of the graph drawing but is written near the end, so it is kept until
  // then.
  const std::string nightLabel = DrawSheetNightGraph(s, d);
  DrawSheetMoonPicture(s, d);
  DrawSheetTwilightTable(s, d);
  DrawSheetWeekTable(s, d);
  DrawSheetAllSkyCharts(s, d);
  DrawSheetDetailChart(s, d);

  DrawSheetMoonAge(s, d);
  const int line = static_cast<int>(s.listLine);
  // The list line counts from 1 and is used as an index unchecked; MakeObservationSheet has
  // already held it to 1..activeCount.
  const ShowerRecord& picked = s.catalogue.slots[s.activeShowers.entries[line]];
  SheetWrite(s, d, 60, 1390, kSheetPickedColour,
             DecodedShowerName(picked.name.substr(0, 20)) + picked.code);
  DrawSheetShowerTable(s, d);

  SheetWrite(s, d, 60, 1460, kSheetFrameColour, nightLabel, 3, -2);
  // Has to happen before WriteSheetFiles is handed this canvas.
  RemoveSheetProgress(s, d.canvas);
  SheetWrite(s, d, 1900, 1470, kSheetPickedColour, kProgramTitle);
  SheetWrite(s, d, 1889, 1458, kSheetFrameColour, kAuthorLine, 1, 1);
}

// The empty path and copies tell the caller that no file came out; the same text goes to the
// screen and into the outcome.
SheetOutcome Failed(ProgramState& s, const std::string& error) {
  ShowSheetMessage(s, error, true);
  return {"", {}, error};
}

// "Observation sheet: Perseids (PER), night of 2007-08-12", with the code the file name has.
std::string SheetTitle(const ShowerRecord& shower, const std::string& code, const SkyClock& clock) {
  // A four-digit year needs 10 characters and the terminator; snprintf cuts anything beyond 15
  // characters. The clock fields are floats, hence the casts for %d.
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(clock.year),
                static_cast<int>(clock.month), static_cast<int>(clock.day));
  return "Observation sheet: " + SpelledShowerName(shower.name) + " (" + code + "), night of " +
         date;
}

// "Sheet written: pictures/PER08127.bmp, pictures/PER08127.pdf", then the error of a copy.
std::string WrittenMessage(const SheetOutcome& outcome) {
  std::string text = "Sheet written: " + outcome.path;
  for (const std::string& copy : outcome.copies) text += ", " + copy;
  return outcome.error.empty() ? text : text + ". " + outcome.error;
}

}  // namespace

SheetOutcome MakeObservationSheet(ProgramState& s, const std::string& pictureFolder,
                                  const SheetCopies& copies) {
  const int line = static_cast<int>(s.listLine);
  const int listed = static_cast<int>(s.activeShowers.activeCount);
  if (line < 1 || line > listed) {
    return Failed(s, listed < 1 ? "No sheet: no shower is active on this date."
                                : "No sheet: pick a shower in the side panel first.");
  }
  const int slot = s.activeShowers.entries[line];
  const std::string code = ShowerFileCode(s, slot);
  const std::string fileName = SheetFileName(code, s.clock);
  const std::string title = SheetTitle(s.catalogue.slots[slot], code, s.clock);
  std::vector<std::uint8_t> head;
  try {
    head = ReadSheetTemplate(s.dataFolder);
  } catch (const DataError& e) {
    return Failed(s, e.what());
  }

  SheetDrawing d;
  d.canvas.penColour = kSheetBackground;
  WriteSheetHeader(d.canvas, head);
  SheetProgress(s, d.canvas);
  SheetFilesWritten written;
  try {
    DrawSheet(s, d);
    written = WriteSheetFiles(d.canvas, pictureFolder, fileName, copies, title);
  } catch (const DataError& e) {
    // Drawing that throws leaves no paths, so it joins the failed-write branch below.
    written = {{}, e.what()};
  }
  if (written.paths.empty()) {
    // Drawing may have stopped before its own removal of the indicator. After a failed write this
    // is the second removal, so the call must bear repeating.
    RemoveSheetProgress(s, d.canvas);
    return Failed(s, written.error);
  }
  ShowTheSheetsDetailChartNext(s);
  // The first path is the sheet and the rest are copies: two paths give one copy. The error can be
  // set even here, when a later file failed after the first was written.
  SheetOutcome outcome{written.paths.front(), {}, written.error};
  outcome.copies.assign(written.paths.begin() + 1, written.paths.end());
  ShowSheetMessage(s, WrittenMessage(outcome), !outcome.Written());
  return outcome;
}

}  // namespace skyrond
