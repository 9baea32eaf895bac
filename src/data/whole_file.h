// Whole-file reading with the errors every reader reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyrond {

// The bytes of a file. Throws DataError "<path>: the file is missing" or
// "<path>: the file cannot be read (<reason>)".
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// The error text of a failed open: "the file is missing" or "the file cannot be read (<reason>)".
std::string OpenFailure(int errorNumber);

}  // namespace skyrond
