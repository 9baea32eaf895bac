/*
 * Turns a date, a decimal hour and a site into start options, and changes the started state
 * directly where a user would click or edit.
 */
#include "sheet_session.h"

#include <cmath>
#include <stdexcept>

#include "astro/clock.h"
#include "program/startup.h"
#include "showers/activity.h"
#include "ui/panel_frame.h"

namespace skyrond::sheettest {

Session Start(const std::string& dataFolder, int year, int month, int day, float hour, int site) {
  StartOptions options;
  options.dataFolder = dataFolder;
  options.date = std::array<int, 3>{year, month, day};
  options.catalogueChoice = 2;  // the nights of the sheet tests are those of the IMO 2007 list
  const float whole = std::floor(hour);
  // The fraction becomes minutes: 21.5 gives 21 and 30.
  options.time = std::array<int, 2>{static_cast<int>(whole),
                                    static_cast<int>(std::round((hour - whole) * 60))};
  options.site = site;
  return scenes::StartWith(options);
}

void MoveToLatitude(ProgramState& s, float packedLatitude) {
  s.site.latitude = packedLatitude;
  // The list entry changes with the current site so that the two agree; at() throws on a bad
  // index.
  s.siteList.sites.at(static_cast<std::size_t>(s.siteList.currentSite)).latitude = packedLatitude;
  DeriveSiteConstants(s);
  DrawPanelFrame(s);
}

void Pick(ProgramState& s, const std::string& code) {
  const int entry = ActiveEntryWithCode(s, code);
  // Entries count from 1; 0 means the code is not active.
  if (entry == 0) throw std::runtime_error(code + " is not active");
  s.listLine = static_cast<float>(entry);
  s.selectedShower = static_cast<float>(entry);
}

}  // namespace skyrond::sheettest
