#include "core/data_folder.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace skyrond {

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string FindDataFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::vector<fs::path> candidates{"skd"};
  std::error_code error;
  if (argv0 != nullptr && *argv0 != '\0') {
    fs::path exe = fs::weakly_canonical(fs::path(argv0), error);
    if (!error) {
      candidates.push_back(exe.parent_path() / "skd");
      candidates.push_back(exe.parent_path().parent_path() / "skd");
    }
  }
  candidates.push_back(SKYROND_DATA_INSTALL_DIR);
  for (const fs::path& folder : candidates) {
    if (fs::exists(folder / "miesta.dat", error)) return WithTrailingSlash(folder.string());
  }
  return "skd/";
}

}  // namespace skyrond
