// The regions of the observation sheet outside its sky charts, each drawn from the state that the
// last recompute pass left (and, where a region says so, from its own computations for other
// hours and dates).
//
// Where: sheet_night_graph.cpp holds the night graph, sheet_moon.cpp the Moon picture and age,
// sheet_tables.cpp the twilight, week and shower tables.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"
#include "sheet/sheet_drawing.h"

namespace skyrond {

// The night graph (x 60..540, y 620..840) with twilight bands, Moon bars and the picked shower's
// radiant altitude, and below it the altitude panel (y 50..270) with the other radiants, both
// from noon to the next noon at 20 pixels per hour. Returns the night label ("Aug 12/13 2007").
std::string DrawSheetNightGraph(ProgramState& s, SheetDrawing& d);
// The Moon's phase as a disc of radius 50 at (440, 1430), lit part in colour 14.
void DrawSheetMoonPicture(ProgramState& s, SheetDrawing& d);
// The ends and starts of the three twilights of the clock's date.
void DrawSheetTwilightTable(ProgramState& s, SheetDrawing& d);
// Sun and Moon rise and set times and the solar longitude at 0:00 for the clock's date and the
// three days either side: the texts of SheetWeekTableRows, the clock's date in colour 1.
void DrawSheetWeekTable(ProgramState& s, SheetDrawing& d);
// The seven rows' texts, from three days before the clock's date to three days after it: "Dec 11
// 08 14  17 46  ...  261.123", the Sun's and the Moon's rise and set of each date as the events
// of the date give them to the side panel and the report (astro/local_date_events.h), "  -  " for
// none, and the solar longitude at 0:00 local time.
std::vector<std::string> SheetWeekTableRows(const ProgramState& s);
// The Moon's age in days beside its picture.
void DrawSheetMoonAge(ProgramState& s, SheetDrawing& d);
// The listed showers with code and radiant, the picked one in red, and the antihelion source.
void DrawSheetShowerTable(ProgramState& s, SheetDrawing& d);

}  // namespace skyrond
