// The check of a value typed into the locality editor: a number line takes only a complete number
// within the range a site may hold (data/site_limits.h), a name only what the side panel shows.
#pragma once

#include <string>

namespace skyrond {

// The editor's lines (text rows).
enum SiteLine {
  kNameLine = 8,
  kLongitudeLine = 9,
  kLatitudeLine = 10,
  kElevationLine = 11,
  kTimeZoneLine = 12,
  kZoneLine = 13,
  kSaveLine = 14,
};

struct SiteEntry {
  bool accepted = false;
  float number = 0;     // the value of a number line, as typed (D.MMSS for the angles)
  std::string problem;  // why it was refused, short enough for the editor's line
};

// The typed text of a number line (longitude, latitude, elevation, time zone), blanks around it
// allowed. Longitude and latitude are D.MMSS: their minutes and seconds must be below 60
// ("mm ss 0-59" otherwise), and they are checked unpacked, in degrees.
SiteEntry CheckSiteNumber(SiteLine line, const std::string& text);

// A locality name: at most the width of the side panel's name.
SiteEntry CheckSiteName(const std::string& text);

}  // namespace skyrond
