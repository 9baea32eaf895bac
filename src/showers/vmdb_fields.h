// What the readers of the Visual Meteor Database's exports share: the header check, the reading
// of one field, and the text of a row that cannot be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/semicolon_table.h"

namespace skyrond {

struct VmdbHeader {
  std::vector<std::string> names;  // the header row's fields, as written
  std::vector<int> columns;        // the column of each needed name
};

// Reads the header row of `table` and finds the column of each of `needed`. Throws DataError
// "<path>: not a <kind> file of the Visual Meteor Database: the header row has no column Teff, Lm"
// (every missing one named) when the header lacks any of them, or the text holds no row at all.
VmdbHeader ReadHeaderColumns(const std::string& path, const std::string& kind,
                             SemicolonTable& table, const std::vector<std::string_view>& needed);

// The field of `column` in `fields`; "" where the row ends before it.
const std::string& FieldOf(const std::vector<std::string>& fields, int column);

// A decimal number filling the whole field (blanks around it allowed), finite; nullopt otherwise.
std::optional<double> DecimalField(const std::string& field);

// A whole number of digits only (a count), at most 9 of them; nullopt otherwise.
std::optional<int> CountField(const std::string& field);

// Why a row cannot be used: the column (its index in the header) and the problem.
struct RowFault {
  int column = 0;
  std::string problem;
};

// "<path>: line 12, column 8 (Teff): <problem>", the error of a row under --strict.
std::string RowFaultText(const std::string& path, int line, const VmdbHeader& header,
                         const RowFault& fault);

}  // namespace skyrond
