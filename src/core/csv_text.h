// Tables as CSV text (RFC 4180), which spreadsheets and scripts read: fields separated by commas,
// records ended by CR LF, and a field that holds a comma, a double quote, a CR or an LF enclosed
// in double quotes, its double quotes doubled. Other fields are written as they are. Texts are
// passed through byte for byte (UTF-8 stays UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrond {

// One field: `text` itself, or quoted as above.
std::string CsvField(std::string_view text);

// One record: the fields, each by CsvField, joined by commas and ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace skyrond
