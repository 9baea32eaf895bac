// The 2026 list and the planet series for the tests of the year plan, read once from the committed
// data folder, and the sites they plan for.
#pragma once

#include <string>
#include <vector>

#include "astro/site.h"
#include "core/program_state.h"
#include "showers/year_plan.h"

namespace skyrond::testing {

struct PlanWorld {
  PlanetSeries series;
  std::vector<PlanShower> showers;  // the main list of cat2026.tab
};

const PlanWorld& World2026();

// The shower of the 2026 list with the code.
const PlanShower& Shower2026(const std::string& code);

struct PlanSite {
  const char* name;
  double longitudeDeg, latitudeDeg, elevationM;
  float timeZone;
};

// Calar Alto and Sutherland as skd/miesta.dat holds them (D.MMSS unpacked), and a site at 60 N.
constexpr PlanSite kCalarAlto{"Calar Alto", -(2 + 32 / 60.0 + 46 / 3600.0),
                              37 + 13 / 60.0 + 25 / 3600.0, 2168, 1};
constexpr PlanSite kSutherland{"Sutherland", 20 + 48 / 60.0 + 38 / 3600.0,
                               -(32 + 22 / 60.0 + 46 / 3600.0), 1798, 2};
constexpr PlanSite kSixtyNorth{"60 N", 10.75, 60, 100, 1};

Site SiteOfPlan(const PlanSite& site);

// The plan of the showers with these codes in 2026, LM 6.5, radiants from 20 degrees.
std::vector<ShowerPlan> Plan2026(const PlanSite& site, const std::vector<std::string>& codes,
                                 float minAltitudeDeg = 20);

}  // namespace skyrond::testing
