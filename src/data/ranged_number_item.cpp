/*
 * Reads the next number item and rejects one outside the range; the item's number is taken before
 * the read, so the error names that item.
 */
#include "data/ranged_number_item.h"

#include "core/data_error.h"

namespace skyrond {

float ReadNumberItemWithin(TextItemReader& reader, const std::string& what, ValueRange range) {
  const std::size_t item = reader.ItemsRead() + 1;
  const float value = reader.ReadNumberItem();
  if (!range.Holds(value)) {
    throw DataError(reader.DescribeItem(item) + ": " + OutOfRange(what, value, range));
  }
  return value;
}

}  // namespace skyrond
