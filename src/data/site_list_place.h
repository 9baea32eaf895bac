// Which locality list the program reads and where the site editor's Save writes it: a list named
// on the command line, a data folder's "miesta.dat", or the user's own list in the configuration
// folder, which an installed (read-only) data folder leaves as the place for a user's sites.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// The user's own list: XDG_CONFIG_HOME/skyrond/miesta.dat, or HOME/.config/skyrond/miesta.dat
// when XDG_CONFIG_HOME is unset, empty or not an absolute path (as the XDG base directory rules
// say). "" when HOME is unset, empty or not absolute either. Either argument may be null.
std::string OwnSiteListPath(const char* xdgConfigHome, const char* home);
// The same from the environment.
std::string OwnSiteListPath();

// The list in use, the first of: sitesFile (--sites FILE) when not ""; the data folder's
// "miesta.dat" when the folder was named (--data DIR, dataFolderFound false); ownPath when
// anything stands at that name (a broken link or a folder too: reading it then says what is
// wrong, so a bad own list is never passed over); the found data folder's "miesta.dat".
// dataFolder has a trailing slash.
SiteListPlace ChooseSiteList(const std::string& sitesFile, const std::string& dataFolder,
                             bool dataFolderFound, const std::string& ownPath);

// Chooses the list for s.dataFolder with the own list of the environment, reads it into
// s.siteList, sets s.siteListPlace and removes what killed saves of it left behind. Throws
// DataError naming the chosen file.
void LoadSiteList(ProgramState& s, const std::string& sitesFile, bool dataFolderFound);

// After a failed write of place.path: whether the save goes to the own list instead, which it
// does when the list in use is a data folder's, an own list is known, and the folder that holds
// the list (after its links) cannot be written by this process.
bool SavesToOwnList(const SiteListPlace& place);

}  // namespace skyrond
