// skyrond: the interactive planning tool, its headless runs, and the batch commands.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "commands/program_command.h"
#include "commands/report_command.h"
#include "commands/sheet_command.h"
#include "commands/zhr_command.h"

namespace {

// The command word chooses the command; without one the arguments are the program's.
int RunCommandLine(const std::vector<std::string>& args, const char* argv0) {
  const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
  if (!args.empty() && args[0] == "report") return skyrond::RunNightReport(rest);
  if (!args.empty() && args[0] == "zhr") return skyrond::RunZhrCommand(rest);
  if (!args.empty() && args[0] == "sheet")
    return skyrond::RunSheetCommand(rest, std::cout, std::cerr);
  return skyrond::RunProgramCommand(args, argv0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* argv0 = argc > 0 ? argv[0] : "skyrond";
  try {
    return RunCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), argv0);
  } catch (const std::exception& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    return 1;
  }
}
