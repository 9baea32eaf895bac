// Reading the stars of one zone of the open star catalogue "katalog.dat" in blocks: one seek per
// zone and one read per block of records instead of a seek and a read for every record, which
// keeps a rebuild of the star list within the redraw's few milliseconds.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "core/program_state.h"

namespace skyrond {

// Calls visit(star) for records firstRecord .. firstRecord + recordCount - 1 of the zone in file
// order until visit returns false. Only ra, dec and magnitude are filled (the text fields are not
// used by the chart). Throws DataError "<fileName>: record N: ..." when a record cannot be read,
// as ReadStarRecord does.
void ReadZoneStars(std::FILE* file, const std::string& fileName, const StarZone& zone,
                   const std::function<bool(const StarRecord&)>& visit);

}  // namespace skyrond
