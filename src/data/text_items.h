// Sequential text files read item by item, in a fixed order and with a fixed count.
//
// A leading UTF-8 byte-order mark is skipped. A number item: blanks skipped, then the text up to
// the next comma, blank, carriage return or line feed, which must be one decimal number (sign,
// digits with an optional point, an optional E or D exponent; "12x", "inf" or nothing at all is
// an error, unlike a typed field, where it reads as 12 or 0). A text item: blanks
// skipped; a double quote starts a quoted item that runs to the next double quote or the end
// of the file (commas and line ends included, quotes removed); otherwise the item runs up to the
// next comma, carriage return or line feed, blanks inside kept. An item keeps at most 255
// characters; the rest of an over-long item is dropped, so it never turns into further items. After
// an item, blanks and tabs are skipped and then one comma or one line end (CR, LF or CR LF) is
// consumed; any other character starts the next item. Line structure is not tested: only the order
// and count of items matter. Needing an item beyond the end of the file is an error, and so is a
// number beyond the single-precision range; items left over are ignored.
#pragma once

#include <cstddef>
#include <string>

#include "data/leading_number.h"

namespace skyrond {

class TextItemReader {
 public:
  // Reads the whole file. expectedItemCount (0 = not fixed) only serves the error texts:
  // "<path>: item 251 of 324: the file ends early". Throws DataError when the file is missing or
  // cannot be read.
  explicit TextItemReader(const std::string& path, std::size_t expectedItemCount = 0);

  float ReadNumberItem();
  // The same item with all its digits, for the few fields held in double precision.
  double ReadPreciseNumberItem();
  std::string ReadTextItem();
  // True when nothing is left after the items read so far.
  bool AtEnd() const { return position_ >= contents_.size(); }

  const std::string& Path() const { return path_; }
  // The whole file as read.
  const std::string& Contents() const { return contents_; }
  // The number of items read so far.
  std::size_t ItemsRead() const { return itemsRead_; }
  // "<path>: item 251 of 324", the place named by the error texts (item counted from 1).
  std::string DescribeItem(std::size_t item) const;

 private:
  LeadingNumberParse ReadNumber();
  void StartItem();
  void FinishItem();
  [[noreturn]] void Fail(const std::string& problem) const;

  std::string path_;
  std::string contents_;
  std::size_t position_ = 0;
  std::size_t itemsRead_ = 0;
  std::size_t expectedItemCount_ = 0;
};

}  // namespace skyrond
