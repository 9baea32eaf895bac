// Opens the window through the window module. The module is looked for only beside the running
// program (the folder of /proc/self/exe) and in the installed library folder fixed at build
// time, never through an environment variable, the working folder or the loader's search path.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace skyrond {

// The module's file: the one beside the program when there is one, else the installed one.
std::string WindowModulePath();

// Loads the module (once; it stays loaded) and opens the window. Throws std::runtime_error
// "cannot open the window: PATH: REASON" when the module is missing or unusable, and the
// module's own error when SDL cannot open a window.
std::unique_ptr<Window> OpenWindow();

}  // namespace skyrond
