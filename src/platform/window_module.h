// Opens the window through the window module. The module is looked for only beside the running
// program (the folder of /proc/self/exe), in the install layout's library folder below the
// program's own prefix (PREFIX/lib/skyrond for PREFIX/bin/skyrond) and in the installed library
// folder fixed at build time, never through an environment variable, the working folder or the
// loader's search path.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace skyrond {

// The module's file: the first of those places that has one, else the one fixed at build time.
std::string WindowModulePath();

// Loads the module (once; it stays loaded) and opens the window. Throws std::runtime_error
// "cannot open the window: PATH: REASON" when the module is missing or unusable, and the
// module's own error when SDL cannot open a window.
std::unique_ptr<Window> OpenWindow();

}  // namespace skyrond
