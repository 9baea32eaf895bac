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

// A folder of this process for readers that take a data folder, with a trailing slash.
inline const std::string& TempFolder() {
  static const std::string folder = [] {
    char name[] = "/tmp/skyrond-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    return std::string(name) + "/";
  }();
  return folder;
}

// Writes bytes as the file `name` of TempFolder().
inline void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen((TempFolder() + name).c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

// Copies a file of the committed data folder into TempFolder().
inline void CopyDataFile(const std::string& name) {
  std::FILE* in = std::fopen((std::string(SKYROND_SOURCE_DIR) + "/skd/" + name).c_str(), "rb");
  if (!in) std::abort();
  std::string bytes;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    bytes.append(buffer, got);
  }
  std::fclose(in);
  WriteFile(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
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
