#include "commands/report_command.h"

#include <array>
#include <iostream>
#include <memory>
#include <optional>

#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "commands/command_arguments.h"
#include "commands/report_sections.h"
#include "commands/usage_error.h"
#include "core/data_error.h"
#include "core/data_folder.h"
#include "core/program_state.h"
#include "data/site_list_file.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/catalogue_choice.h"
#include "showers/radiants.h"

namespace skyrond {
namespace {

constexpr const char* kUsage =
    "usage: skyrond report [--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR]\n"
    "                      [--catalogue 2006|2007|2026] [--json]\n";

const std::vector<OptionSpec> kReportOptions = {
    {"--date", true},      {"--time", true},  {"--site", true},  {"--data", true},
    {"--catalogue", true}, {"--json", false}, {"--help", false}, {"-h", false},
};

struct ReportOptions {
  std::optional<std::array<int, 3>> date;  // year, month, day
  std::array<int, 2> time = {21, 0};       // hour, minute
  std::optional<int> site;
  std::optional<int> catalogueChoice;
  std::string dataFolder;
  bool json = false;
  bool help = false;
};

ReportOptions ParseReportOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, kReportOptions);
  ReportOptions o;
  o.json = found.count("--json") > 0;
  o.help = found.count("--help") + found.count("-h") > 0;
  if (found.count("--date")) o.date = ParseDateArgument(found.at("--date"));
  if (found.count("--time")) o.time = ParseTimeArgument(found.at("--time"));
  if (found.count("--site")) o.site = ParseSiteArgument(found.at("--site"));
  if (found.count("--catalogue"))
    o.catalogueChoice = ParseCatalogueArgument(found.at("--catalogue"));
  if (found.count("--data")) o.dataFolder = ParseDataFolderArgument(found.at("--data"));
  return o;
}

void PrepareState(ProgramState& s, const ReportOptions& o) {
  // The running executable stands in for argv[0], so skd/ next to it is found as well.
  s.dataFolder = o.dataFolder.empty() ? FindDataFolder("/proc/self/exe") : o.dataFolder;
  s.siteList = ReadSiteList(s.dataFolder + "miesta.dat");
  const int site = o.site ? *o.site : static_cast<int>(s.siteList.currentSite);
  s.siteList.currentSite = static_cast<float>(site);
  s.site = s.siteList.sites[site];
  DeriveSiteConstants(s);
  LoadPlanetSeries(s);
  FillNameTables(s);
  InitClock(s);
  if (o.date) {
    s.clock.year = static_cast<float>((*o.date)[0]);
    s.clock.month = static_cast<float>((*o.date)[1]);
    s.clock.day = static_cast<float>((*o.date)[2]);
  }
  // The program loads the catalogue at start-up, with the clock at 21:00 of its first date; the
  // stored dates carry that time of day, so the report loads it the same way.
  if (o.catalogueChoice) {
    s.catalogueChoice = *o.catalogueChoice;
    s.catalogueFile = CatalogueFileOfChoice(s.catalogueChoice);
  }
  LoadShowerCatalogue(s);
  s.clock.hour = static_cast<float>(o.time[0]);
  s.clock.minute = static_cast<float>(o.time[1]);
}

// The astronomy of the recompute pass, then the showers as the side panel lists them.
void RunPass(ProgramState& s) {
  ComputeAstronomyPass(s);
  BuildActiveShowerList(s);
  ComputeRadiants(s);
}

}  // namespace

int RunNightReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ReportOptions options;
  try {
    options = ParseReportOptions(args);
  } catch (const UsageError& e) {
    err << "skyrond report: " << e.what() << "\n" << kUsage;
    return kUsageExitCode;
  }
  if (options.help) {
    out << kUsage;
    return 0;
  }
  auto s = std::make_unique<ProgramState>();
  try {
    PrepareState(*s, options);
    RunPass(*s);
  } catch (const DataError& e) {
    err << "skyrond report: " << e.what() << "\n";
    return kDataExitCode;
  }
  PrintReport(ReportSections(*s), options.json, out);
  return 0;
}

int RunNightReport(const std::vector<std::string>& args) {
  return RunNightReport(args, std::cout, std::cerr);
}

}  // namespace skyrond
