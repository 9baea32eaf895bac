// The list viewer over the chart: a catalogue file shown unchanged, line by line, in the stroke
// font, so that the two-digit symbol codes of the names appear as their symbols. Icon 7 shows the
// main catalogue in use, icon 8 the daytime radio streams of "catday.tab".
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Icon 7: showerListOpen := 1 and the view of catalogueFile. While it is open the line under the
// pointer is marked and a click on a line jumps to that shower's maximum. Both views close an open
// ZHR calculator, which they cover.
void OpenShowerList(ProgramState& s);

// Icon 8: the main list closes (its hover mark and jumps belong to the main catalogue),
// daytimeListOpen := 1, catalogueFile is kept in savedCatalogueFile and becomes "catday.tab",
// then the view with its title.
void OpenDaytimeList(ProgramState& s);
// Closes the daytime list: daytimeListOpen := -1 and catalogueFile back from savedCatalogueFile.
// Returns false, changing nothing, when the list was not open. The caller redraws the chart.
bool CloseDaytimeList(ProgramState& s);

// Draws the view of catalogueFile on the white sheet over the chart. Line L (1 the title line)
// has its baseline at y = offset + 174 - 10 L (offset -20 for the daytime list, below its title),
// pen colour 7 for the title line, then 8 and 1 alternating. Characters start at x = -114, 6
// pixels apart; a pair "0n", "1n" or "2n" starting before column 20 is drawn as the one symbol
// character of code 20 + nn, and from column 19 on such a name is moved one character to the
// right, so the columns after the name stay aligned. The daytime list shows a blank between
// the code and the activity, which its file's columns 23 and 24 join, on the title line too, so
// that the headings stay over their columns. The title line draws "L" as the lambda
// (solar longitude) of code 31. Parentheses of the text are drawn as parentheses: the stroke font
// keeps symbols at their codes 40 and 41. In the daytime list a stream that the main list holds
// too (showers/activity.h: StreamInMainList), and which is listed from there, is marked "main
// list" in red after its columns.
void ShowCatalogueList(ProgramState& s);

}  // namespace skyrond
