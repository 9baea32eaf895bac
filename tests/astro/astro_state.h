// A program state for the astronomy tests: a site given in decimal degrees, a clock set to a
// date and time, and the committed planet series.
#pragma once

#include <memory>

#include "astro/site.h"
#include "core/program_state.h"

namespace skyrond::testing {

struct TestSite {
  double latitudeDeg = 48;
  double longitudeDeg = 17;
  float timeZone = 1;
  float elevation = 0;
};

// A state with the name tables, the site constants of `site`, the data folder skd/ and its
// planet series.
std::unique_ptr<ProgramState> MakeAstroState(const TestSite& site = {});

// The value API's site and the committed planet series (read once).
Site SiteOf(const TestSite& site);
const PlanetSeries& CommittedSeries();

// Sets the five clock fields and runs NormaliseClockTime, ComputeAstroTime and
// ComputeSiderealTime.
void SetClock(ProgramState& s, int year, int month, int day, int hour = 0, int minute = 0);

// One recompute pass's astronomy in its order, ending with the planets.
void RunAstronomyPass(ProgramState& s);

// The Julian day of a calendar date at 0h (proleptic Gregorian, independent of the program).
double CivilJulianDay(int year, int month, int day);

}  // namespace skyrond::testing
