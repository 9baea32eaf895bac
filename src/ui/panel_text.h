// Small drawing routines and number texts of the main screen, shared with the chart, the
// information panels and the help screen.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Puts a text at a pixel position off the text grid: the text is printed at text row 4 in the
// current text colour, copied as the 185 x 15 strip (-314, 190)-(-130, 176), erased again and
// XORed with its top-left corner at (x, y).
void PlaceText(ProgramState& s, const std::string& text, int column, float x, float y);

// Copies glyph n (1, 2, ...) of the invisible glyph strip on text row 4 to (x, y) in the given
// colour: every pixel of colour 13 in the 9 x 13 cell from (-319 + 8 (n - 1), 176) is set at
// (x - 1 + i, y + j).
void CopyGlyph(ProgramState& s, int n, float x, float y, int colour);

// The degree sign at (x, y) and a minute tick 23 pixels to its right; withSeconds adds the double
// second tick 48 pixels to the right.
void DrawAngleMarks(ProgramState& s, float x, float y, bool withSeconds);

struct SexagesimalText {
  std::string dm;   // degrees, a blank and the two minute digits: "048 50" or "48 50"
  std::string sec;  // the two second digits
};

// Texts of a non-negative packed value D.MMSS (or H.MMSS) to which 0.00001 has been added. The
// degrees have three digits with leading zeros for width 3 and their last two digits for width 4.
// The value is double so that the added 0.00001 survives next to three degree digits (in single
// precision 344.3 + 0.00001 is 344.29999, which would read 344 29 59).
SexagesimalText FormatSexagesimal(double v, int width);

// "hh:mm" of decimal hours, the minutes rounded (ties to even), so 12.9999 reads "13:00" and
// 23.9999 "00:00" (never "24:00"); a time above 99 (no event) reads "  -  ".
std::string FormatClockTime(float t);

}  // namespace skyrond
