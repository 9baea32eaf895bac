/*
 * Reads a file into memory in pieces, so its size need not be known, and turns a failed open or
 * read into a DataError. The unique_ptr closes the file on the throws too.
 */
#include "data/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/data_error.h"

namespace skyrond {

std::string OpenFailure(int errorNumber) {
  if (errorNumber == ENOENT || errorNumber == ENOTDIR) return "the file is missing";
  return std::string("the file cannot be read (") + std::strerror(errorNumber) + ")";
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) throw DataError(path + ": " + OpenFailure(errno));
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  // fread returns 0 at the end and on an error alike; without this test a broken read would pass
  // as a shorter file.
  if (std::ferror(file.get())) throw DataError(path + ": " + OpenFailure(errno));
  return bytes;
}

}  // namespace skyrond
