#include "data/site_list_file.h"

#include "core/data_error.h"
#include "core/number_text.h"
#include "core/sexagesimal.h"
#include "data/ranged_number_item.h"
#include "data/site_limits.h"
#include "data/text_items.h"
#include "data/whole_number_item.h"

namespace skyrond {
namespace {

constexpr int kSiteItems = 6;

// A packed D.MMSS angle whose minutes and seconds are 00..59 and whose unpacked degrees lie in
// range: 37.75 is no angle (the editor refuses it too), and would be read as 38.25 degrees.
float ReadPackedAngle(TextItemReader& reader, const std::string& what, ValueRange range) {
  const std::size_t item = reader.ItemsRead() + 1;
  const float packed = reader.ReadNumberItem();
  if (!SexagesimalMinutesSecondsValid(packed)) {
    throw DataError(reader.DescribeItem(item) + ": " + what + " is " + PlainNumber(packed) +
                    ", whose minutes or seconds (D.MMSS) are not 00..59");
  }
  const float degrees = UnpackSexagesimal(packed);
  if (!range.Holds(degrees)) {
    throw DataError(reader.DescribeItem(item) + ": " + what + " is " + PlainNumber(packed) +
                    " (D.MMSS, " + PlainNumber(degrees) + " degrees), not within " + range.Text() +
                    " degrees");
  }
  return packed;
}

}  // namespace

SiteList ReadSiteList(const std::string& path) {
  SiteList list;
  TextItemReader reader(path, 1 + kSiteItems * list.sites.size());
  // The current site indexes the five records, so it must name one of them.
  list.currentSite =
      static_cast<float>(ReadWholeNumberItem(reader, "the current site", 0, kSiteCount - 1));
  for (int k = 0; k < kSiteCount; ++k) {
    ObserverSite& site = list.sites[k];
    const std::string of = " of site " + std::to_string(k);
    site.name = reader.ReadTextItem();
    site.elevation = ReadNumberItemWithin(reader, "the elevation" + of, kElevationRange);
    site.longitude = ReadPackedAngle(reader, "the longitude" + of, kLongitudeRange);
    site.latitude = ReadPackedAngle(reader, "the latitude" + of, kLatitudeRange);
    site.timeZone = ReadNumberItemWithin(reader, "the time zone" + of, kTimeZoneRange);
    site.zoneAbbreviation = reader.ReadTextItem();
  }
  return list;
}

}  // namespace skyrond
