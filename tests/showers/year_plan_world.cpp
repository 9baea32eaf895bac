/*
 * Loads the 2026 shower list and the planet series once, on first use, and shares them read-only
 * among the tests. Plan2026 looks up its showers by code in that shared list, converts the plan
 * site and hands everything to PlanYear.
 */
#include "year_plan_world.h"

#include <gtest/gtest.h>

#include <memory>

#include "astro/planet_file.h"
#include "shower_state.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"
#include "test_paths.h"

namespace skyrond::testing {

const PlanWorld& World2026() {
  static const PlanWorld world = [] {
    auto s = std::make_unique<ProgramState>();
    PrepareShowerState(*s, DataFolder(), "cat2026.tab");
    // Needs the state prepared with the same cat2026.tab; MainListShowers then pairs this
    // catalogue with the text view of that file.
    LoadShowerCatalogue(*s);
    PlanWorld w;
    w.series = ReadPlanetSeries(DataFolder() + "planet.dat");
    w.showers = MainListShowers(s->catalogue,
                                ReadCatalogueView(DataFolder() + "cat2026.tab", kMainShowerSlots));
    return w;
  }();
  return world;
}

const PlanShower& Shower2026(const std::string& code) {
  for (const PlanShower& shower : World2026().showers) {
    if (shower.record.code == code) return shower;
  }
  // Marks the test as failed without stopping it, so a valid reference must still be returned.
  ADD_FAILURE() << code << " is not in the 2026 list";
  return World2026().showers.front();
}

Site SiteOfPlan(const PlanSite& site) {
  return SiteAt(static_cast<float>(site.longitudeDeg), static_cast<float>(site.latitudeDeg),
                static_cast<float>(site.elevationM), site.timeZone);
}

std::vector<ShowerPlan> Plan2026(const PlanSite& site, const std::vector<std::string>& codes,
                                 float minAltitudeDeg) {
  std::vector<PlanShower> showers;
  for (const std::string& code : codes) showers.push_back(Shower2026(code));
  return PlanYear(World2026().series, SiteOfPlan(site), showers, {2026, 6.5f, minAltitudeDeg});
}

}  // namespace skyrond::testing
