/*
 * Builds the map from session ID to site out of the sessions export. Each row is checked in full
 * before anything of it is stored, so the storing step can parse the coordinates again without
 * testing them. A faulty row is counted as skipped, or raises an error under strict.
 */
#include "showers/vmdb_sessions.h"

#include <optional>
#include <vector>

#include "core/data_error.h"
#include "showers/vmdb_fields.h"

namespace skyrond {
namespace {

// The values index the header's columns and so follow the order of the names passed to
// ReadHeaderColumns.
enum Needed { kSessionId, kLatitude, kLongitude };

struct CoordinateColumn {
  Needed needed;
  double lo, hi;  // degrees
  const char* range;
};

// Longitudes may be given either as -180..180 or as 0..360, hence the wide range; the reader
// brings both to one form.
constexpr CoordinateColumn kCoordinates[] = {{kLatitude, -90, 90, "-90..90"},
                                             {kLongitude, -180, 360, "-180..360"}};

// Why the row cannot be read, the first fault in the order of the columns; nullopt for none.
std::optional<RowFault> SessionFault(const std::vector<std::string>& fields,
                                     const VmdbHeader& header,
                                     const std::unordered_map<std::string, int>& firstLine) {
  for (int column : header.columns) {
    if (FieldOf(fields, column).empty()) return RowFault{column, "the field is empty"};
  }
  for (const CoordinateColumn& c : kCoordinates) {
    const int column = header.columns[c.needed];
    const std::string& field = FieldOf(fields, column);
    const std::optional<double> value = DecimalField(field);
    if (!value) return RowFault{column, "'" + field + "' is not a number"};
    if (*value < c.lo || *value > c.hi) {
      return RowFault{column, "'" + field + "' is outside " + c.range + " degrees"};
    }
  }
  const std::string& id = FieldOf(fields, header.columns[kSessionId]);
  // The first usable row of a session wins. Only usable rows are recorded, so a good row after a
  // faulty one with the same ID is still accepted.
  const auto earlier = firstLine.find(id);
  if (earlier != firstLine.end()) {
    return RowFault{header.columns[kSessionId], "session " + id + " is given on line " +
                                                    std::to_string(earlier->second) + " already"};
  }
  return std::nullopt;
}

}  // namespace

VmdbSessions ReadVmdbSessions(const std::string& path, std::string_view text, bool strict) {
  SemicolonTable table(text);
  const VmdbHeader header =
      ReadHeaderColumns(path, "sessions", table, {"Session ID", "Latitude", "Longitude"});
  std::unordered_map<std::string, int> firstLine;
  VmdbSessions sessions;
  std::vector<std::string> fields;
  while (table.NextRow(fields)) {
    ++sessions.read;
    const std::optional<RowFault> fault = SessionFault(fields, header, firstLine);
    if (fault) {
      if (strict) throw DataError(RowFaultText(path, table.RowLine(), header, *fault));
      ++sessions.skipped;
      continue;
    }
    const std::string& id = FieldOf(fields, header.columns[kSessionId]);
    firstLine[id] = table.RowLine();
    const double east = *DecimalField(FieldOf(fields, header.columns[kLongitude]));
    // East longitudes above 180 become negative: 270 is stored as -90, while 180 stays as it is.
    sessions.sites[id] = {
        static_cast<float>(*DecimalField(FieldOf(fields, header.columns[kLatitude]))),
        static_cast<float>(east > 180 ? east - 360 : east)};
  }
  return sessions;
}

}  // namespace skyrond
