/*
 * Works out the names a file replacement needs: where a link chain ends, the folder of a file, and
 * a temporary name beside it. TempFileName builds what the two recognisers accept, so its mark and
 * "<digits>-<digits>" form must change together with IsTempSuffix.
 */
#include "core/replace_file_paths.h"

#include <unistd.h>

#include <filesystem>

namespace skyrond {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinkHops = 40;
constexpr const char* kTempMark = ".tmp";

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "<digits>-<digits>", the part after ".tmp".
bool IsTempSuffix(const std::string& rest) {
  const std::size_t dash = rest.find('-');
  return dash != std::string::npos && AllDigits(rest.substr(0, dash)) &&
         AllDigits(rest.substr(dash + 1));
}

}  // namespace

std::string FinalTarget(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  // An unreadable link, or a ring of links after 40 hops, ends the walk at the last name reached;
  // nothing is reported.
  for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(target, error); ++hop) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

std::string FolderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

std::string TempFileName(const std::string& target, unsigned n) {
  return target + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(n);
}

bool IsTempFileName(const std::string& name) {
  // The last mark counts: "a.tmp1-2.tmp3-4" is a temporary file of "a.tmp1-2".
  const std::size_t mark = name.rfind(kTempMark);
  return mark != std::string::npos && mark > 0 &&
         IsTempSuffix(name.substr(mark + std::string(kTempMark).size()));
}

bool IsTempFileNameOf(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTempMark;
  return !base.empty() && name.rfind(prefix, 0) == 0 && IsTempSuffix(name.substr(prefix.size()));
}

}  // namespace skyrond
