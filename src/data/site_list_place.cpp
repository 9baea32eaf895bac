#include "data/site_list_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/replace_file.h"
#include "data/site_list_file.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSiteListName = "miesta.dat";

bool AbsoluteFolder(const char* value) {
  return value != nullptr && value[0] == '/';
}

// Whether any entry stands at the name; one that cannot even be looked at counts, so that its
// reader reports why.
bool NameTaken(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (!error) return fs::exists(status);
  return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
}

}  // namespace

std::string OwnSiteListPath(const char* xdgConfigHome, const char* home) {
  fs::path config;
  if (AbsoluteFolder(xdgConfigHome)) {
    config = xdgConfigHome;
  } else if (AbsoluteFolder(home)) {
    config = fs::path(home) / ".config";
  } else {
    return "";
  }
  return (config / "skyrond" / kSiteListName).lexically_normal().string();
}

std::string OwnSiteListPath() {
  return OwnSiteListPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

SiteListPlace ChooseSiteList(const std::string& sitesFile, const std::string& dataFolder,
                             bool dataFolderFound, const std::string& ownPath) {
  SiteListPlace place;
  place.ownPath = ownPath;
  place.inDataFolder = sitesFile.empty();
  if (!sitesFile.empty()) {
    place.path = sitesFile;
  } else if (dataFolderFound && !ownPath.empty() && NameTaken(ownPath)) {
    place.path = ownPath;
    place.inDataFolder = false;
  } else {
    place.path = dataFolder + kSiteListName;
  }
  return place;
}

void LoadSiteList(ProgramState& s, const std::string& sitesFile, bool dataFolderFound) {
  const SiteListPlace place =
      ChooseSiteList(sitesFile, s.dataFolder, dataFolderFound, OwnSiteListPath());
  s.siteList = ReadSiteList(place.path);
  s.siteListPlace = place;
  // A save killed just before its rename leaves its named temporary file; nothing else removes it.
  RemoveStaleTempFiles(place.path);
}

bool SavesToOwnList(const SiteListPlace& place) {
  if (!place.inDataFolder || place.ownPath.empty()) return false;
  std::error_code error;
  fs::path folder = fs::weakly_canonical(place.path, error).parent_path();
  if (error || folder.empty()) folder = fs::path(place.path).parent_path();
  if (folder.empty()) folder = ".";
  // The effective ids decide, as they decide the write itself; a read-only mount counts too.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace skyrond
