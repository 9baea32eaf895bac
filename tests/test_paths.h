// Paths the tests use: the source tree, its fixtures and the committed data folder.
#pragma once

#include <string>

namespace skyrond::testing {

// The source tree (tests run with it as working directory).
std::string SourceDir();
// tests/fixtures/<name>
std::string FixturePath(const std::string& name);
// The committed data folder skd/, with a trailing slash.
std::string DataFolder();
// A fresh empty temporary folder, with a trailing slash.
std::string MakeTempFolder();

}  // namespace skyrond::testing
