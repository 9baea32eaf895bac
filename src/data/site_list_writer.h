// Writes the locality list "miesta.dat" in the form ReadSiteList reads.
#pragma once

#include <string>

#include "core/data_error.h"
#include "core/program_state.h"

namespace skyrond {

// The file's text: first line currentSite, then one line per site 0..4:
// "name",elevation,longitude,latitude,timeZone,"zone" with numbers in plain decimal form
// (".5", "-15.3"), CR LF line ends. A double quote inside a text is written as an apostrophe and
// a line end as a blank, and a text is cut to 255 characters, so that the file always reads back.
std::string SiteListText(const SiteList& list);

// A failed write: what() names the file and the reason; Reason() is the system's message alone
// ("Permission denied").
class SiteListWriteError : public DataError {
 public:
  SiteListWriteError(const std::string& path, const std::string& reason)
      : DataError(path + ": the file cannot be written (" + reason + ")"), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Replaces the file atomically. A symbolic link is followed: its target is replaced, in the
// target's folder, and the link stays. The text goes to an unnamed temporary file in that folder
// (a named one where the file system has none), is flushed to disk, given the permission bits of
// the file it replaces, named and renamed over the old file. On any failure the old file is
// untouched and no temporary file is left; SiteListWriteError names the file.
void WriteSiteList(const std::string& path, const SiteList& list);

// Removes the temporary files that writes of the list at `path` left behind when their process
// was killed between naming the temporary file and the rename: "miesta.dat.tmp<pid>-<n>" of a
// process that no longer runs. Files it cannot remove are left; nothing is reported.
void RemoveStaleTempFiles(const std::string& path);

}  // namespace skyrond
