// The fuzz input as a file, for readers that take a path. One file per process, rewritten for
// every input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/data_error.h"

namespace skyrond::fuzz {

inline const std::string& TempPath() {
  static const std::string path = [] {
    char name[] = "/tmp/skyrond-fuzz-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return std::string(name);
  }();
  return path;
}

// Writes the input to the temporary file and returns its path.
inline const std::string& WriteInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(TempPath().c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return TempPath();
}

// Runs a reader; DataError is an expected outcome, anything else escapes and is reported.
template <typename Read>
void Expecting(Read read) {
  try {
    read();
  } catch (const DataError&) {
  }
}

}  // namespace skyrond::fuzz
