// Text tables of fields separated by semicolons under a header row that names the columns, the
// form in which the IMO's Visual Meteor Database exports its observations.
//
// A leading UTF-8 byte-order mark is skipped; lines end in LF or CR LF. A field that starts with a
// double quote (after blanks) runs to the next double quote that is not doubled: semicolons and
// line ends inside it belong to the field, and "" stands for one quote. Every field is returned
// without the blanks and tabs around it. A line that holds nothing but blanks is no row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyrond {

class SemicolonTable {
 public:
  // The table keeps a view of `text`, which must outlive it.
  explicit SemicolonTable(std::string_view text);

  // Reads the next row (the header is the first) into `fields`, reusing its strings; false when
  // no row is left.
  bool NextRow(std::vector<std::string>& fields);

  // The line, counted from 1, on which the row last read starts.
  int RowLine() const { return rowLine_; }

 private:
  void ReadField(std::string& field);
  bool AtLineEnd() const;
  void SkipLineEnd();

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
  int rowLine_ = 0;
};

// For each name of `wanted`, the index of the header field that names it, with case and
// surrounding blanks ignored; -1 where the header has no such column.
std::vector<int> FindColumns(const std::vector<std::string>& header,
                             const std::vector<std::string_view>& wanted);

}  // namespace skyrond
