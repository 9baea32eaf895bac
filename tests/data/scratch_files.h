// Small files written by the data tests into a fresh temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "test_paths.h"

namespace skyrond::testing {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Bytes(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The message of the DataError that action throws; "" when it throws none.
template <typename Action>
std::string ErrorOf(Action action) {
  try {
    action();
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

// A folder that holds the files of one test.
class ScratchFolder {
 public:
  ScratchFolder() : folder_(MakeTempFolder()) {}
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes `bytes` to the file `name` and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    WriteBytes(folder_ + name, bytes);
    return folder_ + name;
  }
  std::string Path(const std::string& name) const { return folder_ + name; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

// The fixture data folder tests/fixtures/skd/ and one of its files.
inline std::string FixtureSkd(const std::string& name) {
  return FixturePath("skd/" + name);
}

}  // namespace skyrond::testing
