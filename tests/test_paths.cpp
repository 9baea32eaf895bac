/*
 * Builds the tests' paths from the source directory fixed at compile time, and makes temporary
 * folders.
 */
#include "test_paths.h"

#include <filesystem>
#include <random>

namespace skyrond::testing {

std::string SourceDir() {
  return SKYROND_SOURCE_DIR;
}

std::string FixturePath(const std::string& name) {
  return SourceDir() + "/tests/fixtures/" + name;
}

std::string DataFolder() {
  return SourceDir() + "/skd/";
}

std::string MakeTempFolder() {
  // Two random numbers in the name keep test processes running side by side out of each other's
  // folders.
  std::random_device device;
  auto folder = std::filesystem::temp_directory_path() /
                ("skyrond-test-" + std::to_string(device()) + "-" + std::to_string(device()));
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

}  // namespace skyrond::testing
