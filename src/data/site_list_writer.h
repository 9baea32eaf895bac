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

// Replaces the file atomically through ReplaceFile (core/replace_file.h): a link's target is
// replaced, the permission bits are kept, and no temporary file is left. On any failure the old
// file is untouched and FileWriteError names the file.
void WriteSiteList(const std::string& path, const SiteList& list);

// Writes the user's own list (data/site_list_place.h) as WriteSiteList does, first making its
// missing folders with mode 0700, as configuration folders are made; a new file gets mode 0644.
// FileWriteError names `path`, also when a folder cannot be made.
void WriteOwnSiteList(const std::string& path, const SiteList& list);

}  // namespace skyrond
