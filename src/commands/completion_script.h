// The bash completion of skyrond, written by the build from the help tables of the program and of
// every command (commands/command_list.h): the command words, each command's options (an option
// already on the line is not offered again, as none may be given twice), the fixed values of an
// option (--catalogue 2006|2007|2026), folders and files where an option names one, and the
// shower codes for --shower, which it asks `skyrond showers` for with the --data and
// --catalogue of the line (zhr: without the daytime streams, which it refuses). Both "--name
// VALUE" and "--name=VALUE" complete.
#pragma once

#include <string>

namespace skyrond {

// The script: the function _skyrond and the `complete` line that binds it to skyrond.
std::string BashCompletion();

}  // namespace skyrond
