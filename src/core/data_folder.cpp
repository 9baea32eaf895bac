#include "core/data_folder.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace skyrond {

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

namespace {

namespace fs = std::filesystem;

// The running program's own file: the system's record of it, or else argv[0] (which names the
// program relative to the current folder only when it holds a slash).
fs::path ExecutablePath(const char* argv0) {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error) return exe;
  if (argv0 == nullptr || *argv0 == '\0') return {};
  exe = fs::weakly_canonical(fs::path(argv0), error);
  return error ? fs::path() : exe;
}

}  // namespace

std::string FindDataFolder(const char* argv0) {
  std::vector<fs::path> candidates{"skd"};
  std::error_code error;
  const fs::path exe = ExecutablePath(argv0);
  if (!exe.empty()) {
    const fs::path bin = exe.parent_path();
    candidates.push_back(bin / "skd");
    candidates.push_back(bin.parent_path() / "skd");
    // An installed program (PREFIX/bin/skyrond) moved with its prefix.
    candidates.push_back(bin.parent_path() / "share" / "skyrond" / "skd");
  }
  candidates.push_back(SKYROND_DATA_INSTALL_DIR);
  for (const fs::path& folder : candidates) {
    if (fs::exists(folder / "miesta.dat", error)) return WithTrailingSlash(folder.string());
  }
  return "skd/";
}

}  // namespace skyrond
