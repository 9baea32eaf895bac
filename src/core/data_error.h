// The error every reader and writer reports: it names the file, the record or item, and what is
// wrong, for example "skd/ki.dat: item 251 of 324: the file ends early".
#pragma once

#include <stdexcept>
#include <string>

namespace skyrond {

class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace skyrond
