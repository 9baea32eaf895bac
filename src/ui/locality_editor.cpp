#include "ui/locality_editor.h"

#include <exception>
#include <string>

#include "astro/clock.h"
#include "core/input.h"
#include "core/number_text.h"
#include "core/pointer.h"
#include "data/leading_number.h"
#include "data/site_list_writer.h"
#include "ui/mouse_input.h"
#include "ui/text_field.h"

namespace skyrond {
namespace {

constexpr int kLocalityLine = 8;
constexpr int kSaveLine = 14;
constexpr int kLabelColumn = 35;
constexpr int kFieldColumn = 47;

enum class EditorStep { kStay, kRestart, kLeave };

int SiteIndex(const ProgramState& s) {
  const int index = static_cast<int>(s.siteList.currentSite);
  return index >= 0 && index < kSiteCount ? index : 0;
}

ObserverSite& EditedSite(ProgramState& s) {
  return s.siteList.sites[SiteIndex(s)];
}

void DrawEditorPanel(ProgramState& s) {
  Screen& scr = s.screen;
  TogglePointer(s);
  scr.DrawLine(-70, 140, 219, 10, 0, LineShape::kFilledBox);
  scr.DrawLine(-70, 140, 219, 10, 7, LineShape::kBox);
  scr.DrawLine(207, 138, 217, 128, 1, LineShape::kBox);
  scr.DrawLine(209, 136, 215, 130, 4);
  scr.DrawLine(215, 136, 209, 130, 4);
  TogglePointer(s);
}

std::string LineText(const ObserverSite& site, int row) {
  switch (row) {
    case 8:
      return "Locality:   " + site.name;
    case 9:
      return "Longitude:  " + FormatUsing("####.####", site.longitude);
    case 10:
      return "Latitude:   " + FormatUsing("####.####", site.latitude);
    case 11:
      return "Elevation:  " + PrintNumber(site.elevation);
    case 12:
      return "Time zone:    " + PrintNumber(site.timeZone);
    case 13:
      return "Abbr. zone:  " + site.zoneAbbreviation;
    default:
      return "Save";
  }
}

void DrawEditorLines(ProgramState& s) {
  TogglePointer(s);
  for (int row = kLocalityLine; row <= kSaveLine; ++row) {
    s.screen.SetTextColour(row == s.editorLine ? 4 : 1);
    s.screen.TextAt(row, kLabelColumn, LineText(EditedSite(s), row));
  }
  TogglePointer(s);
}

void StoreTypedValue(ObserverSite& site, int row, const std::string& text) {
  switch (row) {
    case 8:
      site.name = text;
      break;
    case 9:
      site.longitude = LeadingNumber(text);
      break;
    case 10:
      site.latitude = LeadingNumber(text);
      break;
    case 11:
      site.elevation = LeadingNumber(text);
      break;
    case 12:
      site.timeZone = LeadingNumber(text);
      break;
    case 13:
      site.zoneAbbreviation = (text + std::string(5, ' ')).substr(0, 5);
      break;
    default:
      break;
  }
}

// Enter on a line: a field for the new value (on "Save" the Enter that ends it writes the file).
EditorStep EditLine(ProgramState& s) {
  Screen& scr = s.screen;
  TogglePointer(s);
  scr.SetTextColour(7);
  const std::string text = ReadTextField(s, s.editorLine, kFieldColumn);
  EditorStep step = EditorStep::kStay;
  std::string failure;
  if (s.editorLine == kSaveLine) {
    failure = SaveSiteList(s);
    if (failure.empty()) step = EditorStep::kRestart;
  } else {
    StoreTypedValue(EditedSite(s), s.editorLine, text);
  }
  scr.TextAt(s.editorLine, 42, std::string(18, ' '));
  if (!failure.empty()) {
    scr.SetTextColour(4);
    scr.TextAt(kSaveLine, 40, "not saved: file not written");
  }
  TogglePointer(s);
  return step;
}

EditorStep HandleEditorKey(ProgramState& s, const std::string& key, bool& redraw) {
  if (key == keys::kEnter) {
    redraw = true;
    return EditLine(s);
  }
  if (key == keys::kEsc) return EditorStep::kLeave;
  if (key == keys::kUp || key == keys::kDown) {
    s.editorLine += key == keys::kUp ? -1 : 1;
    if (s.editorLine < kLocalityLine) s.editorLine = kSaveLine;
    if (s.editorLine > kSaveLine) s.editorLine = kLocalityLine;
    redraw = true;
  } else if ((key == keys::kLeft || key == keys::kRight) && s.editorLine == kLocalityLine) {
    int site = SiteIndex(s) + (key == keys::kLeft ? -1 : 1);
    if (site < 0) site = kSiteCount - 1;
    if (site >= kSiteCount) site = 0;
    s.siteList.currentSite = static_cast<float>(site);
    return EditorStep::kRestart;
  }
  return EditorStep::kStay;
}

bool InCloseBox(const ProgramState& s) {
  return s.buttons == 1 && s.mouseY >= 128 && s.mouseY <= 139 && s.mouseX >= 207 && s.mouseX <= 217;
}

// One showing of the panel, highlight on the Locality line, until a restart or the leave.
EditorStep RunEditorPanel(ProgramState& s) {
  Input& input = *s.input;
  s.editorLine = kLocalityLine;
  DrawEditorPanel(s);
  bool redraw = true;
  while (!input.Closed()) {
    const bool moved = PollMouse(s);
    if (InCloseBox(s)) return EditorStep::kLeave;
    const std::string key = input.PollKey();
    const EditorStep step = HandleEditorKey(s, key, redraw);
    if (step != EditorStep::kStay) return step;
    if (redraw) {
      redraw = false;
      DrawEditorLines(s);
    }
    input.Present(s.screen);
    if (key.empty() && !moved && s.buttons != 1) input.WaitIdle();
  }
  return EditorStep::kLeave;
}

}  // namespace

void UseChosenSite(ProgramState& s) {
  s.site = EditedSite(s);
  DeriveSiteConstants(s);
}

std::string SaveSiteList(const ProgramState& s) {
  try {
    WriteSiteList(s.dataFolder + "miesta.dat", s.siteList);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

void EditLocality(ProgramState& s) {
  while (RunEditorPanel(s) == EditorStep::kRestart) {
  }
  UseChosenSite(s);
  s.siteEditorOpen = -1;
  s.chartDirty = 1;
}

}  // namespace skyrond
