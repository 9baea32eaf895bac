// The sessions export of the IMO's Visual Meteor Database: where each observing session took
// place.
//
// Given: the bytes of the file (semicolon-separated with a header row, data/semicolon_table.h),
// whose columns are found by name: Session ID, Latitude and Longitude are needed (decimal
// degrees, north and east positive); Observer ID, Actual Observer Name, Elevation (its unit
// differs between exports), City, Country, Submitter ID, Submitted by and any other column are
// not used.
// Returned: VmdbSessions, the readable sessions by their ID.
//
// A row cannot be read when a needed field is empty, a coordinate is no number, the latitude lies
// outside -90..90 or the longitude outside -180..360 degrees (east positive; above 180 is
// taken as that much minus 360), or its Session ID was given by an earlier row; such a row is
// counted in `skipped` and its session is unknown to the rates. With `strict`, the first such
// row is a DataError instead.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace skyrond {

struct VmdbSite {
  float latitudeDeg = 0;
  float longitudeDeg = 0;  // -180..180, east positive
};

struct VmdbSessions {
  std::unordered_map<std::string, VmdbSite> sites;  // by Session ID
  int read = 0;                                     // the data rows of the file
  int skipped = 0;                                  // the rows that could not be read
};

// Throws DataError "<path>: not a sessions file ..." for a header without the needed columns,
// and with `strict` "<path>: line 12, column 4 (Latitude): '95' is outside -90..90 degrees".
VmdbSessions ReadVmdbSessions(const std::string& path, std::string_view text, bool strict);

}  // namespace skyrond
