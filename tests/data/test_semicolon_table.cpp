// Semicolon tables as the Visual Meteor Database exports them: the rows and fields, the lines
// they start on, and the columns found by name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/semicolon_table.h"

namespace skyrond {
namespace {

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

// NextRow fills the same vector on each round, so the row is copied before the next call. RowLine
// is asked after NextRow and belongs to the row just read.
Rows AllRows(const std::string& text) {
  SemicolonTable table(text);
  Rows rows;
  std::vector<std::string> fields;
  while (table.NextRow(fields)) rows.push_back({table.RowLine(), fields});
  return rows;
}

TEST(SemicolonTable, SplitsRowsAndFieldsAndKnowsTheirLines) {
  const struct {
    const char* name;
    std::string text;
    Rows rows;
  } cases[] = {
      {"LF", "a;b\n1;2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"CR LF, no end at the last line", "a;b\r\n1;2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a;b\n",
       {{1, {"a", "b"}}}},
      {"blanks around fields", " a ;\tb\t\n 1 ; 2 \r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"empty fields", ";;\n", {{1, {"", "", ""}}}},
      {"blank lines are no rows", "a\n\n  \r\nb\n", {{1, {"a"}}, {4, {"b"}}}},
      {"quoted field with a semicolon, a line end and a quote",
       "\"x;y\";\"two\nlines\";\"say \"\"hi\"\"\"\nnext\n",
       {{1, {"x;y", "two\nlines", "say \"hi\""}}, {3, {"next"}}}},
      {"a lone CR stays in the field", "a\rb;c\n", {{1, {"a\rb", "c"}}}},
      {"empty text", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllRows(c.text), c.rows) << c.name;
}

// The result follows the order of the names asked for, not that of the header, with -1 for a name
// not found. Whole names are compared, so "F" doesn't match "TEFF".
TEST(SemicolonTable, FindsColumnsByNameWithCaseAndBlanksIgnored) {
  const std::vector<std::string> header = {"Rate ID", " user id ", "TEFF", "Extra", "Lm"};
  EXPECT_EQ(FindColumns(header, {"User ID", "Teff", "Lm", "F"}), (std::vector<int>{1, 2, 4, -1}));
}

}  // namespace
}  // namespace skyrond
