// Number items that must be whole numbers in a range (counts, record numbers, table indices).
#pragma once

#include <string>

#include "data/text_items.h"

namespace skyrond {

// A number item that must be a whole number from first to last ("2.6" is no site number).
// Throws DataError naming the file and item, for example "skd/ki.dat: item 4 of 324: the count
// plus 1 is -3, not one of 1..1000000".
int ReadWholeNumberItem(TextItemReader& reader, const std::string& what, int first, int last);

}  // namespace skyrond
