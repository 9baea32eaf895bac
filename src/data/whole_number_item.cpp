/*
 * Reads a number item in double precision, since a float would round whole numbers above 16777216,
 * and tests it before the cast, so that the value fits an int.
 */
#include "data/whole_number_item.h"

#include <cmath>

#include "core/data_error.h"
#include "core/number_text.h"

namespace skyrond {

int ReadWholeNumberItem(TextItemReader& reader, const std::string& what, int first, int last) {
  // Taken before the read, which raises the count.
  const std::size_t item = reader.ItemsRead() + 1;
  const double value = reader.ReadPreciseNumberItem();
  if (value != std::floor(value) || value < first || value > last) {
    throw DataError(reader.DescribeItem(item) + ": " + what + " is " + PlainNumber(value) +
                    ", not one of " + std::to_string(first) + ".." + std::to_string(last));
  }
  return static_cast<int>(value);
}

}  // namespace skyrond
