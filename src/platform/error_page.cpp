/*
 * Draws an error message in a box on a copy of the given page, which itself stays unchanged. The
 * message is wrapped, cut to the rows available and padded to equal width.
 */
#include "platform/error_page.h"

#include <sstream>

namespace skyrond {

namespace {

constexpr int kFirstRow = 2;
constexpr int kLastRow = 29;
constexpr int kColumn = 2;
constexpr int kTextWidth = 76;
constexpr int kBoxWidth = kTextWidth + 2;  // one blank column on each side

// Colours 4 and 7 are those ErrorPage writes with; if either equals colour 0, it takes the
// registers of a fresh Screen.
bool PaletteIsReadable(const Screen& page) {
  return page.IndexColour(0) != page.IndexColour(4) && page.IndexColour(0) != page.IndexColour(7);
}

std::string BoxLine(const std::string& text) {
  std::string line = " " + text;
  line.resize(kBoxWidth, ' ');
  return line;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& message, int width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(message);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      // The 1 is the joining blank: at width 10, "hello" and "word" share a line, "hello" and
      // "world" do not.
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
        lines.push_back(line);
        line.clear();
      }
      // The line is empty whenever this loop runs, as the test above has flushed it. At width 76 a
      // word of 160 gives two full lines and 8 characters to go on with. The width must be at
      // least 1.
      for (; static_cast<int>(word.size()) > width; word.erase(0, width)) {
        lines.push_back(word.substr(0, width));
      }
      line += (line.empty() || word.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

Screen ErrorPage(const Screen& page, const std::string& message) {
  Screen shown = page;
  if (!PaletteIsReadable(shown)) shown.SetPalette(Screen().Registers());
  shown.SetClip(0, 0, Screen::kWidth - 1, Screen::kHeight - 1);
  std::vector<std::string> lines = WrapText(message, kTextWidth);
  // That is 24 lines in rows 3..26, then a blank row, the prompt in row 28 and a blank row 29.
  int maxLines = kLastRow - kFirstRow - 3;  // blank rows above, between and below
  if (static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines);
  int row = kFirstRow;
  shown.SetTextColour(4);
  shown.TextAt(row++, kColumn, BoxLine(""));
  for (const std::string& line : lines) shown.TextAt(row++, kColumn, BoxLine(line));
  shown.TextAt(row++, kColumn, BoxLine(""));
  shown.SetTextColour(7);
  shown.TextAt(row++, kColumn, BoxLine("Press a key or close the window to end."));
  shown.TextAt(row, kColumn, BoxLine(""));
  return shown;
}

}  // namespace skyrond
