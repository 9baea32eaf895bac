// Where the data folder is: skd/ in the current directory, next to the executable, or in the
// installed data directory, in that order.
#pragma once

#include <string>

namespace skyrond {

// The first of the candidate folders that holds "miesta.dat", with a trailing slash; "skd/" when
// none does (the start-up then reports the missing file).
std::string FindDataFolder(const char* argv0);
// Appends a slash unless the folder already ends with one.
std::string WithTrailingSlash(std::string folder);

}  // namespace skyrond
