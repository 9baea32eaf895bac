// The program's body for parsed options: the input source, start-up, the main loop, exit, and in
// headless runs the picture of the final page.
#pragma once

#include "app/options.h"

namespace skyrond {

// Returns the exit code: 0 after a normal exit, 1 when a data error ended the run. Throws
// DataError for an unusable script and std::runtime_error when no window can be opened.
int RunProgram(const AppOptions& options, const char* argv0);

}  // namespace skyrond
