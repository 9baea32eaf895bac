// The plan of `skyrond year` as a calendar file (core/icalendar_text.h): one event a shower over
// its useful time (the first start to the last end), or over the night of its maximum (sunset to
// sunrise) when it has none. SUMMARY "Perseids maximum (ZHR 100)"; DESCRIPTION the figures of
// its line in the table, one to a line; LOCATION the site's name; UID from the year, the code
// and the site's coordinates ("2026-PER-N37.2236-W2.5461@skyrond"), so that a calendar that
// imports the plan again replaces its events instead of adding them twice.
#pragma once

#include <string>
#include <vector>

#include "commands/year_lines.h"
#include "core/icalendar_text.h"

namespace skyrond {

struct YearCalendarSite {
  std::string name;                          // UTF-8
  double longitudeDeg = 0, latitudeDeg = 0;  // east and north positive
  std::string zone;                          // "CET"
};

std::string YearCalendar(const std::vector<YearLine>& lines, const YearCalendarSite& site, int year,
                         const UtcDateTime& stamp);

}  // namespace skyrond
