// skyrond: the interactive planning tool, its headless runs, and the batch commands.
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "commands/command_list.h"
#include "commands/program_command.h"

namespace {

// The command word chooses the command; without one the arguments are the program's.
int RunCommandLine(const std::vector<std::string>& args, const char* argv0) {
  const skyrond::Command* command = args.empty() ? nullptr : skyrond::FindCommand(args[0]);
  if (command == nullptr) return skyrond::RunProgramCommand(args, argv0);
  return command->run(std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file size limit (ulimit -f) then fails with EFBIG, which the writer
  // reports naming the file, instead of the signal killing the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const char* argv0 = argc > 0 ? argv[0] : "skyrond";
  try {
    return RunCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), argv0);
  } catch (const std::exception& error) {
    std::cerr << "skyrond: " << error.what() << "\n";
    return 1;
  }
}
