// The observing sites source datasrc/sites/miesta.txt and the locality list "miesta.dat".
//
// Lines: "current N" (the site in use, 0..4), then five lines
// "site NAME | ELEVATION | LONGITUDE | LATITUDE | TIME ZONE | ZONE": elevation in metres,
// longitude and latitude packed D.MMSS (east and north positive), the time zone in hours east
// of Greenwich, the zone abbreviation of 1..5 characters (letters, digits, "+" or "-", which
// the stroke font draws on the night graph and the sheet), padded with blanks to 5.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond::art {

// Throws DataError naming the file and line.
SiteList ReadSiteSource(const std::string& path);

}  // namespace skyrond::art
