// Where the data folder is: skd/ in the current directory, next to the executable (or one folder
// up, as in a build tree), in the installed data folder beside the executable's folder
// (PREFIX/share/skyrond/skd for PREFIX/bin/skyrond, wherever the prefix was moved), or in the
// installed data folder of the configured prefix, in that order.
#pragma once

#include <string>

namespace skyrond {

// The first of the candidate folders that holds "miesta.dat", with a trailing slash; "skd/" when
// none does (the start-up then reports the missing file).
std::string FindDataFolder(const char* argv0);
// Appends a slash unless the folder already ends with one.
std::string WithTrailingSlash(std::string folder);

}  // namespace skyrond
