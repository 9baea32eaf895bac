#include "commands/program_command.h"

#include <iostream>

#include "commands/command_arguments.h"
#include "commands/usage_error.h"

namespace skyrond {

namespace {

const std::vector<OptionSpec> kProgramOptions = {
    {"--help", false},  {"-h", false},          {"--headless", false},
    {"--script", true}, {"--screenshot", true}, {"--data", true},
    {"--date", true},   {"--time", true},       {"--site", true},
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
  if (found.count("--script")) options.scriptFile = found.at("--script");
  if (found.count("--screenshot")) options.screenshotFile = found.at("--screenshot");
  if (found.count("--data")) options.start.dataFolder = ParseDataFolderArgument(found.at("--data"));
  if (found.count("--date")) options.start.date = ParseDateArgument(found.at("--date"));
  if (found.count("--time")) options.start.time = ParseTimeArgument(found.at("--time"));
  if (found.count("--site")) options.start.site = ParseSiteArgument(found.at("--site"));
  if (!help) CheckCombination(options);
  return options;
}

std::string UsageText() {
  return "Usage:\n"
         "  skyrond [--data DIR] [--date YYYY-MM-DD] [--time HH:MM] [--site N]\n"
         "  skyrond --headless [--script FILE] [--screenshot OUT.png] [--data DIR]\n"
         "          [--date YYYY-MM-DD] [--time HH:MM] [--site N]\n"
         "  skyrond report ...\n"
         "  skyrond zhr ...\n"
         "\n"
         "Options:\n"
         "  --data DIR          the data folder (default: skd/ in the current folder, next to\n"
         "                      the program, or the installed one)\n"
         "  --date YYYY-MM-DD   start the clock on this date instead of today\n"
         "  --time HH:MM        start the clock at this time instead of 21:00\n"
         "  --site N            start at site N (0-4) instead of the one stored in miesta.dat\n"
         "                      (the stored file is not changed)\n"
         "  --headless          run without a window, input from --script\n"
         "  --script FILE       keys, moves, clicks and waits, one per line; the program\n"
         "                      exits when the script ends\n"
         "  --screenshot FILE   write the final page as a PNG picture\n"
         "  --help              this text\n"
         "  report ...          the night report\n"
         "  zhr ...             the ZHR calculator for one observing interval\n";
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
