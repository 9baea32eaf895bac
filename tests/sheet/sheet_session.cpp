#include "sheet_session.h"

#include <cmath>
#include <stdexcept>

#include "astro/clock.h"
#include "program/startup.h"
#include "ui/panel_frame.h"

namespace skyrond::sheettest {

Session Start(const std::string& dataFolder, int year, int month, int day, float hour, int site) {
  Session run;
  run.input = std::make_unique<ScriptInput>("");
  run.state = std::make_unique<ProgramState>();
  ProgramState& s = *run.state;
  s.input = run.input.get();
  StartOptions options;
  options.dataFolder = dataFolder;
  options.date = std::array<int, 3>{year, month, day};
  options.catalogueChoice = 2;  // the nights of the sheet tests are those of the IMO 2007 list
  StartProgram(s, options);
  if (site != 0 || hour != 21) {
    s.siteList.currentSite = static_cast<float>(site);
    s.site = s.siteList.sites.at(static_cast<std::size_t>(site));
    DeriveSiteConstants(s);
    s.clock.hour = std::floor(hour);
    s.clock.minute = std::round((hour - s.clock.hour) * 60);
    DrawPanelFrame(s);
  }
  return run;
}

void MoveToLatitude(ProgramState& s, float packedLatitude) {
  s.site.latitude = packedLatitude;
  s.siteList.sites.at(static_cast<std::size_t>(s.siteList.currentSite)).latitude = packedLatitude;
  DeriveSiteConstants(s);
  DrawPanelFrame(s);
}

int ListedEntry(const ProgramState& s, const std::string& code) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  for (int e = 1; e <= count && e <= kMaxActive; ++e) {
    if (s.catalogue.slots[s.activeShowers.entries[e]].code == code) return e;
  }
  return 0;
}

void Pick(ProgramState& s, const std::string& code) {
  const int entry = ListedEntry(s, code);
  if (entry == 0) throw std::runtime_error(code + " is not active");
  s.listLine = static_cast<float>(entry);
  s.selectedShower = static_cast<float>(entry);
}

}  // namespace skyrond::sheettest
