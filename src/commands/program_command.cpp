#include "commands/program_command.h"

#include <iostream>

#include "commands/command_arguments.h"
#include "commands/usage_error.h"

namespace skyrond {

namespace {

const std::vector<OptionSpec> kProgramOptions = {
    {"--help", false},      {"-h", false},    {"--headless", false}, {"--script", true},
    {"--screenshot", true}, {"--data", true}, {"--date", true},
};

void CheckCombination(const RunOptions& options) {
  if (options.headless) return;
  if (!options.scriptFile.empty())
    throw UsageError("--script is for headless runs: add --headless");
  if (!options.screenshotFile.empty()) {
    throw UsageError("--screenshot is for headless runs: add --headless");
  }
}

}  // namespace

RunOptions ParseProgramOptions(const std::vector<std::string>& args, bool& help) {
  const std::map<std::string, std::string> found = ReadArguments(args, kProgramOptions);
  RunOptions options;
  help = found.count("--help") + found.count("-h") > 0;
  options.headless = found.count("--headless") > 0;
  if (found.count("--script")) {
    options.scriptFile = ParseFileArgument("--script", found.at("--script"));
  }
  if (found.count("--screenshot")) {
    options.screenshotFile = ParseFileArgument("--screenshot", found.at("--screenshot"));
  }
  if (found.count("--data")) options.start.dataFolder = ParseDataFolderArgument(found.at("--data"));
  if (found.count("--date")) options.start.date = ParseDateArgument(found.at("--date"));
  if (!help) CheckCombination(options);
  return options;
}

std::string UsageText() {
  return "Usage:\n"
         "  skyrond [--data DIR] [--date YYYY-MM-DD]\n"
         "  skyrond --headless [--script FILE] [--screenshot OUT.png] [--data DIR]\n"
         "          [--date YYYY-MM-DD]\n"
         "  skyrond report ...\n"
         "\n"
         "Options:\n"
         "  --data DIR          the data folder (default: skd/ in the current folder, next to\n"
         "                      the program, or the installed one)\n"
         "  --date YYYY-MM-DD   start the clock on this date at 21:00 instead of today\n"
         "                      (1900-01-01 to 2100-12-31, the dates the results hold for)\n"
         "  --headless          run without a window, input from --script\n"
         "  --script FILE       keys, moves, clicks and waits, one per line; the program\n"
         "                      exits when the script ends\n"
         "  --screenshot FILE   write the final page as a PNG picture\n"
         "  --help              this text\n"
         "  report ...          the night report\n";
}

int RunProgramCommand(const std::vector<std::string>& args, const char* argv0) {
  RunOptions options;
  bool help = false;
  try {
    options = ParseProgramOptions(args, help);
  } catch (const UsageError& error) {
    std::cerr << "skyrond: " << error.what() << "\nTry 'skyrond --help'.\n";
    return kUsageExitCode;
  }
  if (help) {
    std::cout << UsageText();
    return 0;
  }
  return RunProgram(options, argv0);
}

}  // namespace skyrond
