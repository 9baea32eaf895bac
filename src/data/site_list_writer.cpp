#include "data/site_list_writer.h"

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

}  // namespace

std::string SiteListText(const SiteList& list) {
  std::string text = PlainNumber(list.currentSite) + "\r\n";
  for (const ObserverSite& site : list.sites) text += SiteLine(site);
  return text;
}

void WriteSiteList(const std::string& path, const SiteList& list) {
  const std::string text = SiteListText(list);
  ReplaceFile(path, text.data(), text.size());
}

}  // namespace skyrond
