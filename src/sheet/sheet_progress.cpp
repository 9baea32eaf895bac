/*
 * Draws the progress boxes and the closing message straight onto the program's screen, not onto
 * the sheet. The canvas carries the indicator's state between calls: its position, the saved
 * screen block and progressCount, where 0 means that nothing is saved. SheetProgress saves and
 * counts, and RemoveSheetProgress restores and sets the count back to 0, so a later sheet starts
 * afresh. Pointer toggles come in pairs around the drawing and must stay balanced.
 */
#include "sheet/sheet_progress.h"

#include <algorithm>
#include <vector>

#include "core/input.h"
#include "core/pointer.h"

namespace skyrond {
namespace {

constexpr int kProgressBoxes = 10;
// Text cells over the chart area (physical x 201..629): columns 27..78.
constexpr int kFirstChartColumn = 27;
constexpr int kLastChartColumn = 78;
constexpr int kMessageWidth = kLastChartColumn - kFirstChartColumn + 1;
// Text row 9 holds the indicator's boxes (logical y 100, physical row 139).
constexpr int kMessageRow = 9;
constexpr int kIndicatorColumn = 48;  // the indicator's left edge, logical x 56

// Lines of at most kMessageWidth characters, broken after a blank where there is one.
std::vector<std::string> WrappedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (text.size() - start > static_cast<std::size_t>(kMessageWidth)) {
    // The search ends at the line's 52nd character, so the blank found stays at the end of its
    // line. A result before start is a blank of an earlier line, and the text is then cut at 52
    // characters. Either way end lies past start, so the loop advances.
    std::size_t end = text.rfind(' ', start + kMessageWidth - 1);
    end = end == std::string::npos || end < start ? start + kMessageWidth : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void Show(ProgramState& s) {
  if (s.input != nullptr) s.input->Present(s.screen);
}

}  // namespace

void SheetProgress(ProgramState& s, SheetCanvas& c) {
  Screen& scr = s.screen;
  const float x = c.progressX, y = c.progressY;
  TogglePointer(s);
  // Must come before any box is drawn, or the saved block would hold the indicator itself.
  if (c.progressCount == 0) {
    c.progressUnder = scr.SaveBlock(x - 4, y - 4, x + 102, y + 12);
    scr.DrawLine(x - 4, y - 4, x + 102, y + 12, 15, LineShape::kFilledBox);
  }
  for (int k = 0; k < kProgressBoxes; ++k) {
    const float left = x + 10.0f * static_cast<float>(k);
    // The count is raised after drawing, so the first call shows ten outlines and the eleventh
    // shows ten filled boxes.
    const LineShape shape = k + 1 <= c.progressCount ? LineShape::kFilledBox : LineShape::kBox;
    scr.DrawLine(left, y, left + 8, y + 8, 1, shape);
  }
  ++c.progressCount;
  TogglePointer(s);
  Show(s);
}

void RemoveSheetProgress(ProgramState& s, SheetCanvas& c) {
  if (c.progressCount == 0) return;
  TogglePointer(s);
  // The block returns at x - 4, y + 12, a corner of the area that SheetProgress saved.
  s.screen.PutBlock(c.progressX - 4, c.progressY + 12, c.progressUnder, PutMode::kPset);
  TogglePointer(s);
  c.progressCount = 0;
}

void ShowSheetMessage(ProgramState& s, const std::string& text, bool error) {
  Screen& scr = s.screen;
  const std::vector<std::string> lines = WrappedLines(text);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  const int width = static_cast<int>(widest);
  // Up to 31 characters start at the indicator's column 48. Wider text moves left to end at column
  // 78: 40 characters start at 79 - 40 = 39.
  const int column = width <= kLastChartColumn - kIndicatorColumn + 1
                         ? kIndicatorColumn
                         : std::max(kFirstChartColumn, kLastChartColumn + 1 - width);
  const int saved = scr.TextColour();
  TogglePointer(s);
  scr.SetTextColour(error ? 4 : 1);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    scr.TextAt(kMessageRow + static_cast<int>(k), column, lines[k]);
  }
  scr.SetTextColour(saved);
  TogglePointer(s);
  Show(s);
}

}  // namespace skyrond
