/*
 * Resolves the needed column names against the header row once, after which the readers fetch
 * fields by column number and parse them strictly. Fields that do not parse come back as nullopt,
 * leaving the reader to name the fault.
 */
#include "showers/vmdb_fields.h"

#include <cmath>

#include "core/data_error.h"
#include "data/leading_number.h"

namespace skyrond {

VmdbHeader ReadHeaderColumns(const std::string& path, const std::string& kind,
                             SemicolonTable& table, const std::vector<std::string_view>& needed) {
  VmdbHeader header;
  const bool hasHeader = table.NextRow(header.names);
  // Runs even when there is no header row, so that the error below can list the missing names.
  header.columns = FindColumns(header.names, needed);
  std::string missing;
  for (std::size_t i = 0; i < needed.size(); ++i) {
    if (header.columns[i] < 0) missing += (missing.empty() ? "" : ", ") + std::string(needed[i]);
  }
  if (!missing.empty()) {
    throw DataError(path + ": not a " + kind + " file of the Visual Meteor Database: " +
                    (hasHeader ? "the header row has no column " : "no header row, no column ") +
                    missing);
  }
  return header;
}

const std::string& FieldOf(const std::vector<std::string>& fields, int column) {
  // A static string, since the function returns a reference that must outlive the call.
  static const std::string kNone;
  return column < static_cast<int>(fields.size()) ? fields[column] : kNone;
}

std::optional<double> DecimalField(const std::string& field) {
  const std::optional<LeadingNumberParse> number = ParseNumberText(field);
  if (!number || number->outOfRange || !std::isfinite(number->precise)) return std::nullopt;
  return number->precise;
}

std::optional<int> CountField(const std::string& field) {
  // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
  // overflow.
  if (field.empty() || field.size() > 9) return std::nullopt;
  int count = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
  }
  return count;
}

std::string RowFaultText(const std::string& path, int line, const VmdbHeader& header,
                         const RowFault& fault) {
  // Columns count from 0 in the code and from 1 in the message.
  return path + ": line " + std::to_string(line) + ", column " + std::to_string(fault.column + 1) +
         " (" + FieldOf(header.names, fault.column) + "): " + fault.problem;
}

}  // namespace skyrond
