// Writes the locality list "miesta.dat" in the form ReadSiteList reads.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// The file's text: first line currentSite, then one line per site 0..4:
// "name",elevation,longitude,latitude,timeZone,"zone" with numbers in plain decimal form
// (".5", "-15.3"), CR LF line ends. A double quote inside a text is written as an apostrophe and
// a line end as a blank, and a text is cut to 255 characters, so that the file always reads back.
std::string SiteListText(const SiteList& list);

// Replaces the file atomically: the text goes to a temporary file in the same folder, is flushed
// to disk and renamed over the old file. On any failure the old file is untouched, the temporary
// file is removed and DataError names the file.
void WriteSiteList(const std::string& path, const SiteList& list);

}  // namespace skyrond
