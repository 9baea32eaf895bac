#include "ui/locality_editor.h"

#include <iostream>
#include <optional>
#include <string>

#include "astro/clock.h"
#include "core/blank_trim.h"
#include "core/input.h"
#include "core/number_text.h"
#include "core/pointer.h"
#include "core/replace_file.h"
#include "data/site_limits.h"
#include "data/site_list_place.h"
#include "data/site_list_writer.h"
#include "ui/mouse_input.h"
#include "ui/site_entry.h"
#include "ui/text_field.h"

namespace skyrond {
namespace {

constexpr int kLabelColumn = 35;
constexpr int kFieldColumn = 47;
// The editor's own field width: "-111.3600" and longer entries fit, whatever other panel is open.
constexpr std::size_t kValueFieldWidth = 17;
// The note of a refused value stands after the longest number a line shows ("####.####").
constexpr int kNoteColumn = 58;
constexpr int kNoteWidth = 10;
// The result of a save stands after "Save", up to the panel's last text column (67).
constexpr int kStatusColumn = 40;
constexpr int kStatusWidth = 28;

enum class EditorStep { kStay, kRestart, kLeave };

// What the Save line says after a save: "saved" (green) or the reason it failed (red).
struct SaveStatus {
  std::string text;
  int colour = 2;
};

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
    case kNameLine:
      return "Locality:   " + site.name;
    case kLongitudeLine:
      return "Longitude:  " + FormatUsing("####.####", site.longitude);
    case kLatitudeLine:
      return "Latitude:   " + FormatUsing("####.####", site.latitude);
    case kElevationLine:
      return "Elevation:  " + PrintNumber(site.elevation);
    case kTimeZoneLine:
      return "Time zone:    " + PrintNumber(site.timeZone);
    case kZoneLine:
      return "Abbr. zone:  " + site.zoneAbbreviation;
    default:
      return "Save";
  }
}

void DrawEditorLines(ProgramState& s) {
  TogglePointer(s);
  for (int row = kNameLine; row <= kSaveLine; ++row) {
    s.screen.SetTextColour(row == s.editorLine ? 4 : 1);
    s.screen.TextAt(row, kLabelColumn, LineText(EditedSite(s), row));
  }
  TogglePointer(s);
}

void DrawSaveStatus(ProgramState& s, const SaveStatus& status) {
  s.screen.SetTextColour(status.colour);
  s.screen.TextAt(kSaveLine, kStatusColumn,
                  (status.text + std::string(kStatusWidth, ' ')).substr(0, kStatusWidth));
}

// A name may take the whole width the side panel shows; the other values a plain field.
std::size_t FieldWidth(int line) {
  return line == kNameLine ? static_cast<std::size_t>(kSiteNameWidth) : kValueFieldWidth;
}

// Stores an accepted entry of a value line; returns the note of a refused one ("" when taken).
// An empty entry keeps the old value.
std::string StoreEntry(ObserverSite& site, int line, const std::string& text) {
  if (TrimBlanks(text).empty()) return "";
  if (line == kZoneLine) {
    site.zoneAbbreviation = (text + std::string(5, ' ')).substr(0, 5);
    return "";
  }
  if (line == kNameLine) {
    const SiteEntry entry = CheckSiteName(text);
    if (entry.accepted) site.name = text;
    return entry.problem;
  }
  const SiteEntry entry = CheckSiteNumber(static_cast<SiteLine>(line), text);
  if (!entry.accepted) return entry.problem;
  float& value = line == kLongitudeLine   ? site.longitude
                 : line == kLatitudeLine  ? site.latitude
                 : line == kElevationLine ? site.elevation
                                          : site.timeZone;
  value = entry.number;
  return "";
}

// Enter on a line: a field for the new value. On "Save" the Enter that ends the field writes the
// file; Esc there, or the end of the input, writes nothing.
EditorStep EditLine(ProgramState& s, SaveStatus& status) {
  Screen& scr = s.screen;
  const int line = s.editorLine;
  TogglePointer(s);
  scr.TextAt(line, kNoteColumn, std::string(kNoteWidth, ' '));
  scr.SetTextColour(7);
  const std::size_t width = FieldWidth(line);
  const std::optional<std::string> entry = ReadFieldEntry(s, line, kFieldColumn, width);
  scr.TextAt(line, kFieldColumn, std::string(width, ' '));
  EditorStep step = EditorStep::kStay;
  if (line == kSaveLine) {
    if (entry) {
      const SiteListSave save = SaveSiteList(s);
      status = !save.saved    ? SaveStatus{"not saved: " + save.reason, 4}
               : save.ownList ? SaveStatus{"saved (own list)", 2}
                              : SaveStatus{"saved", 2};
      // A saved list starts the panel again, which then shows the status; a failure is shown on
      // the panel as it stands.
      if (save.saved) {
        step = EditorStep::kRestart;
      } else {
        DrawSaveStatus(s, status);
      }
    }
  } else if (entry) {
    const std::string note = StoreEntry(EditedSite(s), line, *entry);
    scr.SetTextColour(4);
    scr.TextAt(line, kNoteColumn, note);
  }
  TogglePointer(s);
  return step;
}

EditorStep HandleEditorKey(ProgramState& s, const std::string& key, bool& redraw,
                           SaveStatus& status) {
  if (key == keys::kEnter) {
    redraw = true;
    return EditLine(s, status);
  }
  if (key == keys::kEsc) return EditorStep::kLeave;
  if (key == keys::kUp || key == keys::kDown) {
    s.editorLine += key == keys::kUp ? -1 : 1;
    if (s.editorLine < kNameLine) s.editorLine = kSaveLine;
    if (s.editorLine > kSaveLine) s.editorLine = kNameLine;
    redraw = true;
  } else if ((key == keys::kLeft || key == keys::kRight) && s.editorLine == kNameLine) {
    int site = SiteIndex(s) + (key == keys::kLeft ? -1 : 1);
    if (site < 0) site = kSiteCount - 1;
    if (site >= kSiteCount) site = 0;
    s.siteList.currentSite = static_cast<float>(site);
    status = {};
    return EditorStep::kRestart;
  }
  return EditorStep::kStay;
}

bool InCloseBox(const ProgramState& s) {
  return s.buttons == 1 && s.mouseY >= 128 && s.mouseY <= 139 && s.mouseX >= 207 && s.mouseX <= 217;
}

// One showing of the panel, highlight on the Locality line, until a restart or the leave. The
// status of the last save is shown on the Save line. The lines are drawn before the first key is
// read, so that the panel is whole as soon as it opens (a headless run that ends on the click of
// icon 13 pictures it so).
EditorStep RunEditorPanel(ProgramState& s, SaveStatus& status) {
  Input& input = *s.input;
  s.editorLine = kNameLine;
  DrawEditorPanel(s);
  DrawEditorLines(s);
  if (!status.text.empty()) {
    TogglePointer(s);
    DrawSaveStatus(s, status);
    TogglePointer(s);
  }
  bool redraw = false;
  while (!input.Closed()) {
    const bool moved = PollMouse(s);
    if (InCloseBox(s)) return EditorStep::kLeave;
    const std::string key = input.PollKey();
    const EditorStep step = HandleEditorKey(s, key, redraw, status);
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

SiteListSave SaveSiteList(ProgramState& s) {
  SiteListPlace& place = s.siteListPlace;
  SiteListSave result;
  try {
    WriteSiteList(place.path, s.siteList);
    std::cerr << "skyrond: site list saved to " << place.path << "\n";
    result.saved = true;
    result.ownList = place.path == place.ownPath;
    return result;
  } catch (const FileWriteError& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    result.reason = error.Reason();
  }
  if (!SavesToOwnList(place)) return result;
  try {
    WriteOwnSiteList(place.ownPath, s.siteList);
  } catch (const FileWriteError& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    result.reason = error.Reason();
    return result;
  }
  place.path = place.ownPath;
  place.inDataFolder = false;
  std::cerr << "skyrond: site list saved to the own list " << place.path
            << " (a start without --data or --sites reads it)\n";
  return {true, true, ""};
}

void EditLocality(ProgramState& s) {
  SaveStatus status;
  while (RunEditorPanel(s, status) == EditorStep::kRestart) {
  }
  UseChosenSite(s);
  s.siteEditorOpen = -1;
  s.chartDirty = 1;
}

}  // namespace skyrond
