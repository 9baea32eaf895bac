#include "commands/program_command.h"

#include <filesystem>
#include <iostream>

#include "commands/command_arguments.h"
#include "commands/usage_error.h"
#include "core/data_folder.h"

namespace skyrond {

namespace {

const std::vector<KnownOption> kProgramOptions = {
    {"--help", false},  {"-h", false},          {"--version", false},  {"--headless", false},
    {"--script", true}, {"--screenshot", true}, {"--data", true},      {"--date", true},
    {"--time", true},   {"--site", true},       {"--catalogue", true}, {"--pictures", true},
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

RunOptions ParseProgramOptions(const std::vector<std::string>& args, bool& help, bool& version) {
  const std::map<std::string, std::string> found = ReadArguments(args, kProgramOptions);
  RunOptions options;
  help = found.count("--help") + found.count("-h") > 0;
  version = found.count("--version") > 0;
  options.headless = found.count("--headless") > 0;
  if (found.count("--script")) {
    options.scriptFile = ParseFileArgument("--script", found.at("--script"));
  }
  if (found.count("--screenshot")) {
    options.screenshotFile = ParseFileArgument("--screenshot", found.at("--screenshot"));
  }
  if (found.count("--data")) options.start.dataFolder = ParseDataFolderArgument(found.at("--data"));
  if (found.count("--date")) options.start.date = ParseDateArgument(found.at("--date"));
  if (found.count("--time")) options.start.time = ParseTimeArgument(found.at("--time"));
  if (found.count("--site")) options.start.site = ParseSiteArgument(found.at("--site"));
  if (found.count("--pictures")) {
    options.start.pictureFolder = ParsePictureFolderArgument(found.at("--pictures"));
  }
  if (found.count("--catalogue")) {
    options.start.catalogueChoice = ParseCatalogueArgument(found.at("--catalogue"));
  }
  if (!help && !version) CheckCombination(options);
  return options;
}

std::string UsageText() {
  return "Usage:\n"
         "  skyrond [--data DIR] [--date YYYY-MM-DD] [--time HH:MM] [--site N]\n"
         "          [--catalogue YEAR] [--pictures DIR]\n"
         "  skyrond --version [--data DIR]\n"
         "  skyrond --headless [--script FILE] [--screenshot OUT.png] [--data DIR]\n"
         "          [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--catalogue YEAR]\n"
         "  skyrond report ...\n"
         "  skyrond zhr ...\n"
         "  skyrond sheet ...\n"
         "\n"
         "Options:\n"
         "  --data DIR          the data folder (default: skd/ in the current folder, next to\n"
         "                      the program, or the installed one)\n"
         "  --date YYYY-MM-DD   start the clock on this date instead of today\n"
         "                      (1900-01-01 to 2100-12-31, the dates the results hold for)\n"
         "  --time HH:MM        start the clock at this time instead of 21:00\n"
         "  --site N            start at site N (0-4) instead of the one stored in miesta.dat\n"
         "                      (the stored file is not changed)\n"
         "  --catalogue YEAR    the IMO working list 2006, 2007 or 2026 (default: 2026)\n"
         "  --pictures DIR      where observation sheets go (default: pictures/)\n"
         "  --headless          run without a window, input from --script\n"
         "  --script FILE       keys, moves, clicks and waits, one per line; the program\n"
         "                      exits when the script ends\n"
         "  --screenshot FILE   write the final page as a PNG picture\n"
         "  --version           the program's name and version and the data folder in use\n"
         "  --help              this text\n"
         "  report ...          the night report (skyrond report --help)\n"
         "  zhr ...             the ZHR calculator for one observing interval (skyrond zhr "
         "--help)\n"
         "  sheet ...           the observation sheet (skyrond sheet --help)\n";
}

std::string VersionText(const std::string& dataFolder) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(dataFolder, error);
  const bool found = std::filesystem::exists(folder / "miesta.dat", error);
  return std::string("skyrond ") + SKYROND_VERSION + "\n" +
         "data folder: " + (error ? dataFolder : folder.string()) + (found ? "" : " (not found)") +
         "\n";
}

int RunProgramCommand(const std::vector<std::string>& args, const char* argv0) {
  RunOptions options;
  bool help = false;
  bool version = false;
  try {
    options = ParseProgramOptions(args, help, version);
  } catch (const UsageError& error) {
    std::cerr << "skyrond: " << error.what() << "\nTry 'skyrond --help'.\n";
    return kUsageExitCode;
  }
  if (help) {
    std::cout << UsageText();
    return 0;
  }
  if (version) {
    const std::string& given = options.start.dataFolder;
    std::cout << VersionText(given.empty() ? FindDataFolder(argv0) : given);
    return 0;
  }
  return RunProgram(options, argv0);
}

}  // namespace skyrond
