/*
 * Splits a text into rows of fields in one forward pass, without copying the text itself. NextRow
 * calls ReadField, which stops at a semicolon, a line end or the end of the text without consuming
 * it; NextRow then decides from that character whether the row goes on. The position and the line
 * number move together, also inside quoted fields, so that RowLine stays right. FindColumns then
 * maps wanted names to indexes in the header row.
 */
#include "data/semicolon_table.h"

#include <cctype>

namespace skyrond {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trimmed(a);
  b = Trimmed(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because std::tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

SemicolonTable::SemicolonTable(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;
}

// Needs position_ inside the text. A CR without an LF after it is ordinary field text.
bool SemicolonTable::AtLineEnd() const {
  return text_[position_] == '\n' ||
         (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n');
}

// To be called just when AtLineEnd holds, since it steps over two characters for any CR.
void SemicolonTable::SkipLineEnd() {
  position_ += text_[position_] == '\r' ? 2 : 1;
  ++line_;
}

void SemicolonTable::ReadField(std::string& field) {
  field.clear();
  while (position_ < text_.size() && IsBlank(text_[position_])) ++position_;
  if (position_ < text_.size() && text_[position_] == '"') {
    ++position_;
    while (position_ < text_.size()) {
      const char c = text_[position_++];
      if (c == '"') {
        // A doubled quote adds one quote and goes on: "a""b" in quotes reads as a"b. A quote that
        // is never closed runs to the end of the text.
        if (position_ >= text_.size() || text_[position_] != '"') break;
        ++position_;
      } else if (c == '\n') {
        ++line_;
      }
      field += c;
    }
  }
  // For a quoted field this picks up what follows the closing quote: "ab" cd gives abcd.
  const std::size_t start = position_;
  while (position_ < text_.size() && text_[position_] != ';' && !AtLineEnd()) ++position_;
  field += Trimmed(text_.substr(start, position_ - start));
  while (!field.empty() && IsBlank(field.back())) field.pop_back();
}

bool SemicolonTable::NextRow(std::vector<std::string>& fields) {
  while (position_ < text_.size()) {
    rowLine_ = line_;
    std::size_t count = 0;
    while (true) {
      // Grows the vector when a row has more fields than it holds; the resize below drops
      // leftovers of a longer row.
      if (fields.size() <= count) fields.emplace_back();
      ReadField(fields[count++]);
      if (position_ >= text_.size()) break;
      if (text_[position_] == ';') {
        // After a semicolon another field is read even at the end of the text, so "a;" gives two
        // fields, the second empty.
        ++position_;
        continue;
      }
      SkipLineEnd();
      break;
    }
    fields.resize(count);
    // A blank line yields one empty field and is passed over; a line with just ";" has two fields
    // and counts as a row.
    if (count > 1 || !fields[0].empty()) return true;
  }
  return false;
}

std::vector<int> FindColumns(const std::vector<std::string>& header,
                             const std::vector<std::string_view>& wanted) {
  std::vector<int> columns;
  for (std::string_view name : wanted) {
    int found = -1;
    // The search stops at the first match, so the leftmost of two equal column names is used.
    for (std::size_t i = 0; i < header.size() && found < 0; ++i) {
      if (SameName(header[i], name)) found = static_cast<int>(i);
    }
    columns.push_back(found);
  }
  return columns;
}

}  // namespace skyrond
