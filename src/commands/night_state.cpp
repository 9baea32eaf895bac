/*
 * Turns the option words of a command line into a night, and the night into the options the
 * program's start-up takes; options not given keep the defaults of NightOptions.
 */
#include "commands/night_state.h"

#include "commands/command_arguments.h"
#include "core/data_folder.h"

namespace skyrond {

NightOptions ReadNightOptions(const std::map<std::string, std::string>& found) {
  NightOptions o;
  if (found.count("--date")) o.date = ParseDateArgument(found.at("--date"));
  if (found.count("--time")) o.time = ParseTimeArgument(found.at("--time"));
  if (found.count("--site")) o.site = ParseSiteArgument(found.at("--site"));
  if (found.count("--data")) o.dataFolder = ParseDataFolderArgument(found.at("--data"));
  if (found.count("--sites")) o.sitesFile = ParseFileArgument("--sites", found.at("--sites"));
  if (found.count("--catalogue")) {
    o.catalogueChoice = ParseCatalogueArgument(found.at("--catalogue"));
  }
  return o;
}

StartOptions StartOptionsOf(const NightOptions& night, StartFor purpose) {
  StartOptions start;
  // The running executable stands in for argv[0], so skd/ next to it is found as well.
  start.dataFolder = night.dataFolder.empty() ? FindDataFolder("/proc/self/exe") : night.dataFolder;
  // Tells the start-up whether the folder was looked for or named by the user; the test is on
  // night, as start.dataFolder has already been assigned either way.
  start.dataFolderFound = night.dataFolder.empty();
  start.date = night.date;
  start.time = night.time;
  start.site = night.site;
  start.sitesFile = night.sitesFile;
  start.catalogueChoice = night.catalogueChoice;
  start.now = night.now;
  start.purpose = purpose;
  return start;
}

}  // namespace skyrond
