/*
 * Turns the arguments after the program name into a RunOptions, then prints the help, prints the
 * version, or hands the options to RunProgram. The option table built by ProgramHelp feeds both
 * the parser and the help text, so an option added there also needs a branch in
 * ParseProgramOptions to have an effect. A bad command line travels as a UsageError from the
 * parser to RunProgramCommand, which turns it into a message and an exit code. The version path
 * settles the data folder first, because the choice of the site list depends on it.
 */
#include "commands/program_command.h"

#include <filesystem>
#include <iostream>

#include "commands/command_arguments.h"
#include "commands/command_list.h"
#include "commands/usage_error.h"
#include "core/data_folder.h"
#include "core/program_version.h"
#include "data/site_list_place.h"

namespace skyrond {

namespace {

// A headless run may have a script, a screenshot, both or neither; without --headless either of
// the two throws.
void CheckCombination(const RunOptions& options) {
  if (options.headless) return;
  if (!options.scriptFile.empty())
    throw UsageError("--script is for headless runs: add --headless");
  if (!options.screenshotFile.empty()) {
    throw UsageError("--screenshot is for headless runs: add --headless");
  }
}

}  // namespace

// Both flags are set before any value is parsed, but --help doesn't stop the parsing: a value
// parser that throws ends the call even then. Options not given leave the defaults of RunOptions
// in place, and an empty dataFolder later tells RunProgramCommand to search for the folder.
RunOptions ParseProgramOptions(const std::vector<std::string>& args, bool& help, bool& version) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ProgramHelp()));
  RunOptions options;
  // The sum is formed before the comparison, so --help, -h or both together give true.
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
  if (found.count("--sites")) {
    options.start.sitesFile = ParseFileArgument("--sites", found.at("--sites"));
  }
  if (found.count("--date")) options.start.date = ParseDateArgument(found.at("--date"));
  if (found.count("--time")) options.start.time = ParseTimeArgument(found.at("--time"));
  if (found.count("--site")) options.start.site = ParseSiteArgument(found.at("--site"));
  if (found.count("--pictures")) {
    options.start.pictureFolder = ParsePictureFolderArgument(found.at("--pictures"));
  }
  if (found.count("--catalogue")) {
    options.start.catalogueChoice = ParseCatalogueArgument(found.at("--catalogue"));
  }
  // Help and version never start a run, so "--version --script FILE" passes here without
  // --headless.
  if (!help && !version) CheckCombination(options);
  return options;
}

const CommandHelp& ProgramHelp() {
  // Built once, on the first call; the reference handed out stays valid until the program ends.
  static const CommandHelp kHelp = [] {
    // Shared by the windowed and the headless usage line, so the two can't drift apart.
    const std::string night =
        "[--data DIR] [--sites FILE] [--date YYYY-MM-DD] [--time HH:MM] [--site N] "
        "[--catalogue YEAR] [--pictures DIR]";
    CommandHelp help{
        "",
        "The planning tool for visual meteor observers: for a site and a date and "
        "time that you step back and forth, the Sun, the Moon, the planets and the "
        "active meteor showers with their radiants, on a side panel and a sky chart.",
        {night, "--version [--data DIR] [--sites FILE]",
         "--headless [--script FILE] [--screenshot OUT.png] " + night, "COMMAND [OPTION]..."},
        NightOptionHelp()};
    // Appended behind the night options, so these come last in the table.
    help.options.insert(
        help.options.end(),
        {{"--pictures", "DIR", "where observation sheets go (default: pictures/)",
          ValueKind::kFolder},
         {"--headless", "", "run without a window, the input from --script", ValueKind::kFlag},
         {"--script", "FILE",
          "keys, moves, clicks and waits, one per line; the program exits when the script ends",
          ValueKind::kFile},
         {"--screenshot", "FILE", "write the final page as a PNG picture", ValueKind::kFile},
         {"--version", "",
          "the program's name and version, the data folder and the site list in use",
          ValueKind::kFlag},
         HelpOptionHelp()});
    return help;
  }();
  return kHelp;
}

std::string ProgramHelpText() {
  std::string text = HelpText(ProgramHelp()) + "\nCommands (skyrond COMMAND --help tells more):\n";
  for (const Command& command : Commands()) {
    const CommandHelp& help = command.help();
    const std::string name = "  " + help.name;
    // Pads the name column to 12 characters: "  report" has 8 and gets 4 blanks. A name that fills
    // the column still gets one blank, and the test before the subtraction keeps the unsigned
    // difference from wrapping round.
    text += WrapText(name + std::string(name.size() < 12 ? 12 - name.size() : 1, ' '), help.summary,
                     12);
  }
  return text;
}

std::string VersionText(const std::string& dataFolder, const std::string& siteList) {
  // Passing an error_code selects the filesystem calls that report failure without throwing. Its
  // value isn't read: a failed lookup makes exists return false, which prints as "(not found)".
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(dataFolder, error);
  const bool found = std::filesystem::exists(folder / "miesta.dat", error);
  const std::filesystem::path list = std::filesystem::absolute(siteList, error);
  const bool listFound = std::filesystem::exists(list, error);
  return std::string(ProgramNameAndVersion()) + "\n" + "data folder: " + folder.string() +
         (found ? "" : " (not found)") + "\n" + "site list: " + list.string() +
         (listFound ? "" : " (not found)") + "\n";
}

int RunProgramCommand(const std::vector<std::string>& args, const char* argv0) {
  RunOptions options;
  bool help = false;
  bool version = false;
  // Only the parsing is inside the try block, so an exception from RunProgram or from the version
  // lookup isn't reported as a bad command line.
  try {
    options = ParseProgramOptions(args, help, version);
  } catch (const UsageError& error) {
    std::cerr << "skyrond: " << error.what() << "\nTry 'skyrond --help'.\n";
    return kUsageExitCode;
  }
  // Help is tested first, so it wins when --version is given too.
  if (help) {
    std::cout << ProgramHelpText();
    return 0;
  }
  if (version) {
    // True when --data was not given and the folder has to be searched for from argv0.
    // ChooseSiteList gets this flag as well, to tell a searched folder from one the user named.
    const bool found = options.start.dataFolder.empty();
    const std::string folder = found ? FindDataFolder(argv0) : options.start.dataFolder;
    const SiteListPlace list =
        ChooseSiteList(options.start.sitesFile, folder, found, OwnSiteListPath());
    std::cout << VersionText(folder, list.path);
    return 0;
  }
  return RunProgram(options, argv0);
}

}  // namespace skyrond
