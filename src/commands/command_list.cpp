/*
 * Holds the table that ties each command word to its help and run functions, and looks a word up
 * in it.
 */
#include "commands/command_list.h"

#include "commands/profile_command.h"
#include "commands/report_command.h"
#include "commands/sheet_command.h"
#include "commands/showers_command.h"
#include "commands/year_command.h"
#include "commands/zhr_command.h"

namespace skyrond {
const std::vector<Command>& Commands() {
  static const std::vector<Command> kCommands = {
      {ReportHelp, RunNightReport}, {ZhrHelp, RunZhrCommand},
      {SheetHelp, RunSheetCommand}, {ShowersHelp, RunShowersCommand},
      {YearHelp, RunYearCommand},   {ProfileHelp, RunProfileCommand},
  };
  return kCommands;
}

// The match is exact, and the pointer leads into the static table, so it stays valid.
const Command* FindCommand(const std::string& word) {
  for (const Command& command : Commands()) {
    if (command.help().name == word) return &command;
  }
  return nullptr;
}

}  // namespace skyrond
