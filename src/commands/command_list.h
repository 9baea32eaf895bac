// The commands that the first word of the command line chooses ("skyrond report ..."). A command
// listed here is run by main(), named in the program's --help, and has its part of the manual
// page and of the shell completion, all from its help table.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_help.h"

namespace skyrond {

struct Command {
  const CommandHelp& (*help)();
  // The arguments after the command word; returns the exit code.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// In the order the help lists them.
const std::vector<Command>& Commands();

// The command of that word; nullptr for none.
const Command* FindCommand(const std::string& word);

}  // namespace skyrond
