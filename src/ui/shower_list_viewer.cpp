#include "ui/shower_list_viewer.h"

#include <string>
#include <vector>

#include "chart/chart_text.h"
#include "core/pointer.h"
#include "data/leading_number.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"

namespace skyrond {
namespace {

constexpr float kLeftX = -114;
constexpr float kTopBaseline = 174;
constexpr float kLineSpacing = 10;
constexpr float kAdvance = 6;
constexpr int kSymbolCodeBase = 20;
constexpr int kLambdaCode = kSymbolCodeBase + 11;
constexpr int kSheetColour = 15;
// The daytime file has the activity right after the code (columns 21-23); the view puts a blank
// between them, on the title line too, so that its headings stay over their columns.
constexpr std::size_t kDaytimeCodeEnd = 23;
const char* const kDaytimeTitle = "Daytime radio meteor streams";
// After a daytime stream that the main list holds too, a blank after its last column (58).
const char* const kInMainList = "main list";
constexpr int kInMainListColumn = 60;
constexpr int kInMainListColour = 4;

// Parentheses in the font's design (x 1..3, y 0..6): the font's codes 40 and 41 hold the
// symbols upsilon and phi.
const char* const kOpeningParenthesis = "br3h2u2e2";
const char* const kClosingParenthesis = "bre2u2h2";

bool StartsSymbolCode(char c) {
  return c == '0' || c == '1' || c == '2';
}

// One character of the view from (x, y): the start point set in the sheet's colour, then the
// glyph in the pen colour.
void DrawViewChar(ProgramState& s, float x, float y, unsigned char c, bool fromText) {
  s.screen.SetPixel(x, y, kSheetColour);
  if (fromText && (c == '(' || c == ')')) {
    s.screen.DrawTurtle(c == '(' ? kOpeningParenthesis : kClosingParenthesis);
  } else {
    DrawChartChar(s, c);
  }
}

void DrawSheet(Screen& scr) {
  scr.DrawLine(-119, 173, 309, -229, kSheetColour, LineShape::kFilledBox);
  scr.DrawLine(93, 176, 103, 186, 0, LineShape::kFilledBox);
  scr.DrawLine(93, -231, 103, -238, 0, LineShape::kFilledBox);
}

void DrawDaytimeTitle(ProgramState& s) {
  s.screen.DrawTurtle("c2");
  float x = 0;
  for (char c : std::string(kDaytimeTitle)) {
    DrawViewChar(s, x, 160, static_cast<unsigned char>(c), true);
    x += kAdvance;
  }
}

const char* LineColour(int line) {
  if (line == 1) return "c7";
  return line % 2 == 1 ? "c8" : "c1";
}

// Line `line` of the view (1 = the title line); k counts the text's columns from 1.
void DrawViewLine(ProgramState& s, const std::string& text, int line, float offset) {
  s.screen.DrawTurtle(LineColour(line));
  const float y = offset + kTopBaseline - kLineSpacing * static_cast<float>(line);
  float x = kLeftX;
  bool symbol = false;
  for (std::size_t k = 1; k <= text.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(text[k - 1]);
    bool fromText = true;
    if (k < 20 && StartsSymbolCode(static_cast<char>(c))) {
      c = static_cast<unsigned char>(kSymbolCodeBase +
                                     static_cast<int>(LeadingNumber(text.substr(k - 1, 2))));
      fromText = false;
      symbol = true;
      ++k;
    }
    if (k == 19 && symbol) x += kAdvance;
    if (line == 1 && c == 'L') {
      c = kLambdaCode;
      fromText = false;
    }
    DrawViewChar(s, x, y, c, fromText);
    if (k == kDaytimeCodeEnd && s.daytimeListOpen == 1) x += kAdvance;
    // The narrower column before the solar longitude.
    if ((k == 49 && s.showerListOpen == 1) || (k == 48 && s.daytimeListOpen == 1)) x -= 2;
    x += kAdvance;
  }
}

// The mark of a daytime stream that the main list holds too, and so lists instead: "main list"
// from view column 60 (the blank after the code moves it one place right, the narrower column
// one place two pixels left), in red.
void DrawInMainListMark(ProgramState& s, int line, float offset) {
  s.screen.DrawTurtle("c" + std::to_string(kInMainListColour));
  const float y = offset + kTopBaseline - kLineSpacing * static_cast<float>(line);
  float x = kLeftX + kAdvance * static_cast<float>(kInMainListColumn) - 2;
  for (char c : std::string(kInMainList)) {
    DrawViewChar(s, x, y, static_cast<unsigned char>(c), true);
    x += kAdvance;
  }
}

// A view covers the whole chart and its panels: the ZHR calculator's fields and the panels' close
// boxes would take the clicks meant for the view's lines, and a clock step would draw the
// calculator over the view.
void CoverTheChart(ProgramState& s) {
  s.zhrCalcOpen = -1;
  s.showerInfoOpen = -1;
}

}  // namespace

void OpenShowerList(ProgramState& s) {
  CoverTheChart(s);
  s.showerListOpen = 1;
  // A line marked in an earlier view is marked again when the pointer comes to it.
  s.lastHoverLine = 0;
  ShowCatalogueList(s);
}

void OpenDaytimeList(ProgramState& s) {
  CoverTheChart(s);
  s.showerListOpen = -1;
  s.daytimeListOpen = 1;
  s.savedCatalogueFile = s.catalogueFile;
  s.catalogueFile = kDaytimeCatalogueFile;
  ShowCatalogueList(s);
}

bool CloseDaytimeList(ProgramState& s) {
  if (s.daytimeListOpen != 1) return false;
  s.daytimeListOpen = -1;
  s.catalogueFile = s.savedCatalogueFile;
  return true;
}

void ShowCatalogueList(ProgramState& s) {
  const std::vector<std::string> view =
      ReadCatalogueView(s.dataFolder + s.catalogueFile, kMainShowerSlots);
  TogglePointer(s);
  DrawSheet(s.screen);
  float offset = 0;
  if (s.daytimeListOpen == 1) {
    offset = -20;
    DrawDaytimeTitle(s);
  }
  for (std::size_t i = 0; i < view.size(); ++i) {
    DrawViewLine(s, view[i], static_cast<int>(i) + 1, offset);
    const int slot = kMainShowerSlots + static_cast<int>(i);
    if (s.daytimeListOpen == 1 && i >= 1 && StreamInMainList(s, slot)) {
      DrawInMainListMark(s, static_cast<int>(i) + 1, offset);
    }
  }
  TogglePointer(s);
}

}  // namespace skyrond
