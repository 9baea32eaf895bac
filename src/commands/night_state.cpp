#include "commands/night_state.h"

#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "core/data_folder.h"
#include "data/site_list_place.h"
#include "showers/activity.h"
#include "showers/catalogue.h"
#include "showers/radiants.h"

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

void PrepareNightState(ProgramState& s, const NightOptions& o) {
  // The running executable stands in for argv[0], so skd/ next to it is found as well.
  s.dataFolder = o.dataFolder.empty() ? FindDataFolder("/proc/self/exe") : o.dataFolder;
  LoadSiteList(s, o.sitesFile, o.dataFolder.empty());
  // The reader has checked the stored current site: it names one of the sites.
  const int site = o.site ? *o.site : static_cast<int>(s.siteList.currentSite);
  s.siteList.currentSite = static_cast<float>(site);
  s.site = s.siteList.sites[site];
  DeriveSiteConstants(s);
  s.planetSeries = ReadPlanetSeries(s.dataFolder + kPlanetFile);
  FillNameTables(s);
  InitClock(s, o.now);
  if (o.date) {
    s.clock.year = static_cast<float>((*o.date)[0]);
    s.clock.month = static_cast<float>((*o.date)[1]);
    s.clock.day = static_cast<float>((*o.date)[2]);
  }
  if (o.catalogueChoice) ChooseCatalogue(s, *o.catalogueChoice);
  LoadShowerCatalogue(s);
  s.clock.hour = static_cast<float>(o.time[0]);
  s.clock.minute = static_cast<float>(o.time[1]);
}

void PrepareCatalogueState(ProgramState& s, const NightOptions& o) {
  s.dataFolder = o.dataFolder.empty() ? FindDataFolder("/proc/self/exe") : o.dataFolder;
  if (o.catalogueChoice) ChooseCatalogue(s, *o.catalogueChoice);
  FillNameTables(s);
  LoadShowerCatalogue(s);
}

void RunNightPass(ProgramState& s) {
  ComputeAstronomyPass(s);
  BuildActiveShowerList(s);
  ComputeRadiants(s);
}

}  // namespace skyrond
