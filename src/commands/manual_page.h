// The manual page skyrond(1), written by the build from the help tables of the program and of
// every command (commands/command_list.h), so that it lists what --help lists. The prose around
// them (the screen, the keys, the files) comes from a template in man(7) form.
#pragma once

#include <string>

namespace skyrond {

// The template with its marker lines replaced: "@SYNOPSIS@" by every form of the command line of
// the program and of each command, "@OPTIONS@" by the program's options, "@COMMANDS@" by a
// subsection for each command with its summary and its options (those it shares with the
// program, with the same text, named once). Throws std::runtime_error when a marker is missing.
std::string ManualPage(const std::string& pageTemplate);

// Text as man(7) prints it literally: backslashes escaped, a dash that starts a word (an option)
// as "\-", and a line that would start with a control character guarded.
std::string RoffText(const std::string& text);

}  // namespace skyrond
