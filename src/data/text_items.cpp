/*
 * Walks through a text file held in memory, with position_ as the one cursor that all reads share.
 * A read skips leading blanks, finds the item's end, moves the cursor there and lets FinishItem
 * count the item and take one separator. The count rises only once an item is accepted, so an
 * error meanwhile names the item being read as itemsRead_ + 1.
 */
#include "data/text_items.h"

#include "core/data_error.h"
#include "core/whole_file.h"
#include "data/leading_number.h"

namespace skyrond {
namespace {

constexpr std::size_t kMaxItemLength = 255;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TextItemReader::TextItemReader(const std::string& path, std::size_t expectedItemCount)
    : path_(path), expectedItemCount_(expectedItemCount) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  contents_.assign(bytes.begin(), bytes.end());
  // Left in place, the mark would become part of the first item.
  if (contents_.starts_with(kUtf8ByteOrderMark)) position_ = kUtf8ByteOrderMark.size();
}

float TextItemReader::ReadNumberItem() {
  return ReadNumber().value;
}

double TextItemReader::ReadPreciseNumberItem() {
  return ReadNumber().precise;
}

// In "5, 7" the first item ends at the comma, which FinishItem takes; StartItem then skips the
// blank before 7.
LeadingNumberParse TextItemReader::ReadNumber() {
  StartItem();
  const std::size_t start = position_;
  const std::size_t end = contents_.find_first_of(", \r\n", start);
  position_ = end == std::string::npos ? contents_.size() : end;
  const std::string_view item =
      std::string_view(contents_).substr(start, std::min(position_ - start, kMaxItemLength));
  const std::optional<LeadingNumberParse> number = ParseNumberText(item);
  if (!number) Fail("\"" + std::string(item) + "\" is not a number");
  if (number->outOfRange) Fail("the number " + std::string(item) + " is out of range");
  FinishItem();
  return *number;
}

std::string TextItemReader::ReadTextItem() {
  StartItem();
  std::size_t start = position_;
  std::size_t end = 0;
  // StartItem has thrown if nothing is left, so this character exists.
  if (contents_[position_] == '"') {
    ++start;
    end = contents_.find('"', start);
    // The cursor passes the closing quote while end stops before it: "A, B",3 gives A, B and
    // leaves the cursor on the second comma.
    position_ = end == std::string::npos ? contents_.size() : end + 1;
  } else {
    end = contents_.find_first_of(",\r\n", start);
    position_ = end == std::string::npos ? contents_.size() : end;
  }
  if (end == std::string::npos) end = contents_.size();
  std::string item = contents_.substr(start, std::min(end - start, kMaxItemLength));
  FinishItem();
  return item;
}

// Leading blanks are skipped; an item needed at the end of the file is the error of a file that
// ends early.
void TextItemReader::StartItem() {
  while (position_ < contents_.size() && contents_[position_] == ' ') ++position_;
  if (position_ >= contents_.size()) Fail("the file ends early");
}

// Blanks and tabs, then one comma or one line end (CR, LF or CR LF).
void TextItemReader::FinishItem() {
  ++itemsRead_;
  while (position_ < contents_.size() &&
         (contents_[position_] == ' ' || contents_[position_] == '\t')) {
    ++position_;
  }
  if (position_ >= contents_.size()) return;
  const char c = contents_[position_];
  // Only one separator is taken, so a,,b read as text gives three items, the middle one empty.
  if (c == ',' || c == '\n') {
    ++position_;
  } else if (c == '\r') {
    ++position_;
    if (position_ < contents_.size() && contents_[position_] == '\n') ++position_;
  }
}

std::string TextItemReader::DescribeItem(std::size_t item) const {
  std::string place = path_ + ": item " + std::to_string(item);
  if (expectedItemCount_ > 0) place += " of " + std::to_string(expectedItemCount_);
  return place;
}

void TextItemReader::Fail(const std::string& problem) const {
  throw DataError(DescribeItem(itemsRead_ + 1) + ": " + problem);
}

}  // namespace skyrond
