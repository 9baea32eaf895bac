// The help screen over the chart (toolbar icon 14): a copy of every toolbar icon with its
// caption, the legends of the chart symbols and the twelve lines of help text of "ttt.txt".
#pragma once

#include <string_view>

#include "core/program_state.h"

namespace skyrond {

// The caption of toolbar icon 1..14 ("All sky view" .. "This help"); "" for another number.
std::string_view ToolbarCaption(int icon);

// Icon 14: helpOpen := 1, then the help screen; an open ZHR calculator is closed, as the help
// covers it.
void OpenHelp(ProgramState& s);

// Draws the help screen: each icon is framed in colour 4 on the toolbar (the frame stays there)
// and copied with its caption, icons 1-7 in a column at x = -114 and 8-14 at x = 26; the star
// sizes of magnitudes 5 to -2 as the chart draws them in the current view, the body symbols,
// the three radiant markers; the twelve lines of the help text read at start-up (helpText, from
// "ttt.txt") at text rows 6-17, column 27, line 11 green and the others grey; the title (the
// program's name and version, ProgramNameAndVersion) over the start of the first line and the
// author line after the last, both inside the text area. Stays until Esc.
void ShowHelp(ProgramState& s);

}  // namespace skyrond
