// Number items that must be whole numbers in a range (counts, record numbers, table indices).
#pragma once

#include <string>

#include "data/text_items.h"

namespace skyrond {

// A number item rounded to the nearest whole number (ties to even). Throws DataError naming the
// file and item, for example "skd/ki.dat: item 4 of 324: the count plus 1 is -3, not one of
// 1..1000000", when it is outside first..last.
int ReadWholeNumberItem(TextItemReader& reader, const std::string& what, int first, int last);

}  // namespace skyrond
