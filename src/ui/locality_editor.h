// The locality editor ("Geographic coordinates", toolbar icon 13): a panel over the chart in which
// the user picks one of the five stored sites, edits its name, coordinates, elevation and time
// zone, saves all five to the locality list in use, and leaves with the picked site in use.
//
// Keys: Up and Down move the highlight over the lines (rows 8..14), Left and Right on the
// Locality line choose the site, Enter edits the highlighted line (on "Save" a second Enter
// writes the file), Esc or the close box leaves. Inside a field Esc gives the entry up and an
// empty Enter keeps the old value; a value outside the range a site may hold is refused with a
// short note on its line. Edits stay in memory until saved; only the second Enter on "Save"
// writes the file, never the end of the input.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// Runs until the user leaves; then the chosen site is the current one (SiteConstants derived),
// siteEditorOpen is -1 and chartDirty 1. The caller redraws the panel frame and the pass.
void EditLocality(ProgramState& s);

// Makes site currentSite the observing site and derives the SiteConstants from it.
void UseChosenSite(ProgramState& s);

// What a save did.
struct SiteListSave {
  bool saved = false;
  bool ownList = false;  // the user's own list was written (data/site_list_place.h)
  std::string reason;    // why nothing was saved: the system's reason
};

// Writes the site list into the list in use (siteListPlace.path). When that is a data folder's
// list and the folder cannot be written, writes the user's own list instead, which is then the
// list in use (a start without --data or --sites reads it too). On a failure every old file is
// untouched. The outcome is reported on standard error as well, the own list by its whole path.
SiteListSave SaveSiteList(ProgramState& s);

}  // namespace skyrond
