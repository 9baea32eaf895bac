// Number items that must lie in a range (angles, distances, magnitudes of the reference files).
#pragma once

#include <string>

#include "data/text_items.h"
#include "data/value_range.h"

namespace skyrond {

// Throws DataError naming the file, the item and the field, for example "skd/mttri.dat: item 4
// of 240: the declination of corner 2 of area 1 is 95, not within -1.570796..1.570796".
float ReadNumberItemWithin(TextItemReader& reader, const std::string& what, ValueRange range);

}  // namespace skyrond
