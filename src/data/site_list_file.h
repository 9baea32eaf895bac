// "miesta.dat", the locality list: read at start-up, rewritten by the locality editor.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// A number item currentSite, then five records (sites 0..4) of a text item name, number items
// elevation, longitude, latitude, timeZone and a text item zoneAbbreviation.
SiteList ReadSiteList(const std::string& path);

}  // namespace skyrond
