// CSV records as RFC 4180 writes them: fields quoted only where they must be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/csv_text.h"

namespace skyrond {
namespace {

// Checks by exact strings that CsvField quotes a field only for a comma, a quote, a CR or an LF,
// doubling the quotes inside, and that CsvRecord joins such fields and ends in CR LF.
TEST(CsvField, QuotesOnlyFieldsThatHoldACommaAQuoteOrALineEnd) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"PER", "PER"},
      {"", ""},
      {"2026-08-13 03:12", "2026-08-13 03:12"},
      {" blanks kept ", " blanks kept "},
      {"radiant never above 20 deg", "radiant never above 20 deg"},
      {"Calar Alto, Spain", "\"Calar Alto, Spain\""},
      {"ZHR \"var\"", "\"ZHR \"\"var\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"\xC5\xA0tef\xC3\xA1nik", "\xC5\xA0tef\xC3\xA1nik"},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST(CsvRecord, JoinsFieldsByCommasAndEndsInCrLf) {
  EXPECT_EQ(CsvRecord({"code", "name", "note"}), "code,name,note\r\n");
  EXPECT_EQ(CsvRecord({"QUA", "Quadrantids", ""}), "QUA,Quadrantids,\r\n");
  // An empty field is written as nothing, without quotes, so two commas in a row keep the number
  // of fields at three.
  EXPECT_EQ(CsvRecord({"a,b", "", "c"}), "\"a,b\",,c\r\n");
}

}  // namespace
}  // namespace skyrond
