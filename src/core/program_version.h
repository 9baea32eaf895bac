// The program's name and version, the one text that `skyrond --version` prints and the help
// screen shows as its title. The version is the project's (CMakeLists.txt).
#pragma once

#include <string_view>

namespace skyrond {

// "skyrond 1.0".
std::string_view ProgramNameAndVersion();

}  // namespace skyrond
