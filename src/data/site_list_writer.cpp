#include "data/site_list_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/number_text.h"
#include "core/replace_file.h"

namespace skyrond {
namespace {

constexpr std::size_t kMaxTextLength = 255;  // what ReadTextItem keeps of an item

// A text as a quoted item that ReadTextItem gives back unchanged: a double quote would end the
// item early, so it becomes an apostrophe; line ends become blanks; the length is cut to what
// the reader keeps.
std::string QuotedText(const std::string& text) {
  std::string safe = text.substr(0, kMaxTextLength);
  for (char& c : safe) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return "\"" + safe + "\"";
}

std::string SiteLine(const ObserverSite& site) {
  return QuotedText(site.name) + "," + PlainNumber(site.elevation) + "," +
         PlainNumber(site.longitude) + "," + PlainNumber(site.latitude) + "," +
         PlainNumber(site.timeZone) + "," + QuotedText(site.zoneAbbreviation) + "\r\n";
}

namespace fs = std::filesystem;

// Makes the missing folders of `folder`, outermost first, each with mode 0700 whatever the umask.
void MakePrivateFolders(const std::string& path, const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path f = folder; !f.empty() && !fs::exists(f, error); f = f.parent_path()) {
    missing.push_back(f);
    if (f == f.parent_path()) break;
  }
  for (auto f = missing.rbegin(); f != missing.rend(); ++f) {
    if (::mkdir(f->c_str(), 0700) == 0) {
      ::chmod(f->c_str(), 0700);
    } else if (errno != EEXIST) {
      throw FileWriteError(path, std::strerror(errno));
    }
  }
}

}  // namespace

std::string SiteListText(const SiteList& list) {
  std::string text = PlainNumber(list.currentSite) + "\r\n";
  for (const ObserverSite& site : list.sites) text += SiteLine(site);
  return text;
}

void WriteSiteList(const std::string& path, const SiteList& list) {
  const std::string text = SiteListText(list);
  ReplaceFile(path, text.data(), text.size(), AtLink::kReplaceTarget);
}

void WriteOwnSiteList(const std::string& path, const SiteList& list) {
  MakePrivateFolders(path, fs::path(path).parent_path());
  std::error_code error;
  const bool existed = fs::exists(path, error);
  WriteSiteList(path, list);
  if (!existed) ::chmod(path.c_str(), 0644);
}

}  // namespace skyrond
