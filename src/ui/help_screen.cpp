#include "ui/help_screen.h"

#include <array>
#include <string>

#include "chart/chart_text.h"
#include "chart/star_layer.h"
#include "core/pointer.h"
#include "core/program_version.h"
#include "ui/symbol_legend.h"

namespace skyrond {
namespace {

constexpr int kIcons = 14;
constexpr int kHighlightedLine = 11;
constexpr int kFirstHelpRow = 6;
constexpr int kHelpColumn = 27;
// The author line stands after the twelfth line's 36 columns and ends inside the text area, whose
// last whole column is 78.
constexpr int kAuthorRow = 17;
constexpr int kAuthorColumn = 63;
const char* const kAuthorLine = "Skyrond authors";

constexpr std::array<std::string_view, kIcons> kCaptions = {
    "All sky view",           "Detail chart",     "Chart equipment", "IMO LM areas",
    "Graphic information",    "IMO working list", "List of showers", "Daytime showers list",
    "Shower information",     "ZHR calculator",   "Night vision",    "Graphic sheet",
    "Geographic coordinates", "This help"};

void DrawBackground(Screen& scr) {
  scr.DrawLine(-119, -229, 309, 173, 10, LineShape::kFilledBox);
  scr.DrawLine(90, -231, 100, -238, 0, LineShape::kFilledBox);
  scr.DrawLine(-116, -40, 306, 170, 0, LineShape::kFilledBox);
}

// Icons 1-7 in the left column, 8-14 in the right one, each with its caption to the right.
void DrawIconCopies(ProgramState& s) {
  Screen& scr = s.screen;
  for (int i = 1; i <= kIcons; ++i) {
    const float xi = -64.0f + 26.0f * static_cast<float>(i - 1);
    const float dx = i <= 7 ? 0 : 140;
    const float dy = i <= 7 ? 0 : 182;
    scr.DrawLine(xi, 213, xi + 22, 235, 4, LineShape::kBox);
    const ImageBlock icon = scr.SaveBlock(xi, 213, xi + 22, 235);
    scr.PutBlock(-114 + dx, -110 - xi + dy, icon, PutMode::kPset);
    DrawChartText(s, -87 + dx, -124 - xi + dy, ToolbarCaption(i));
  }
}

void DrawLegends(ProgramState& s) {
  Screen& scr = s.screen;
  for (int m = 5; m >= -2; --m) DrawStarSymbol(s, 290, -124.0f - 15.0f * m, 10 * m);
  DrawSymbolLegend(s, 200, -95);
  // Selected shower, other showers, daytime streams, as the chart marks their radiants.
  const std::array<std::pair<float, int>, 3> radiants = {{{213, 4}, {233, 1}, {253, 2}}};
  for (const auto& [x, colour] : radiants) {
    scr.DrawCircle(x, -54, 5, colour);
    scr.DrawCircle(x, -54, 4, colour);
  }
  DrawChartText(s, 210, -72, "radiants");
}

void DrawHelpText(Screen& scr, const HelpLines& lines) {
  for (int j = 1; j <= kHelpLines; ++j) {
    scr.SetTextColour(j == kHighlightedLine ? 2 : 7);
    scr.TextAt(kFirstHelpRow - 1 + j, kHelpColumn, lines[j - 1]);
  }
  scr.SetTextColour(4);
  scr.TextAt(kFirstHelpRow, kHelpColumn, std::string(ProgramNameAndVersion()));
  scr.SetTextColour(1);
  scr.TextAt(kAuthorRow, kAuthorColumn, kAuthorLine);
}

}  // namespace

std::string_view ToolbarCaption(int icon) {
  return icon >= 1 && icon <= kIcons ? kCaptions[icon - 1] : std::string_view();
}

void OpenHelp(ProgramState& s) {
  // The help covers the ZHR calculator and the information panel, which would otherwise still
  // take clicks (the calculator also follows the clock over the help).
  s.zhrCalcOpen = -1;
  s.showerInfoOpen = -1;
  s.helpOpen = 1;
  ShowHelp(s);
}

void ShowHelp(ProgramState& s) {
  Screen& scr = s.screen;
  TogglePointer(s);
  DrawBackground(scr);
  scr.DrawTurtle("c1");
  DrawIconCopies(s);
  DrawLegends(s);
  DrawHelpText(scr, s.helpText);
  TogglePointer(s);
}

}  // namespace skyrond
