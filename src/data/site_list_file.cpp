#include "data/site_list_file.h"

#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

constexpr int kSiteItems = 6;

}  // namespace

SiteList ReadSiteList(const std::string& path) {
  SiteList list;
  const int siteCount = static_cast<int>(list.sites.size());
  TextItemReader reader(path, 1 + kSiteItems * list.sites.size());
  // The current site indexes the five records, so it must name one of them.
  list.currentSite =
      static_cast<float>(ReadWholeNumberItem(reader, "the current site", 0, siteCount - 1));
  for (ObserverSite& site : list.sites) {
    site.name = reader.ReadTextItem();
    site.elevation = reader.ReadNumberItem();
    site.longitude = reader.ReadNumberItem();
    site.latitude = reader.ReadNumberItem();
    site.timeZone = reader.ReadNumberItem();
    site.zoneAbbreviation = reader.ReadTextItem();
  }
  return list;
}

}  // namespace skyrond
