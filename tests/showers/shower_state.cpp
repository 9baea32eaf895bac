/*
 * Builds the state the shower tests run on: PrepareShowerState sets the folder, file, site, planet
 * series and names, after which SetClock can be called as often as a test needs.
 */
#include "shower_state.h"

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "test_paths.h"

namespace skyrond::testing {
namespace {

// Read from disk on the first call only; later states are filled from the same object.
const PlanetSeries& CommittedSeries() {
  static const PlanetSeries series = ReadPlanetSeries(DataFolder() + kPlanetFile);
  return series;
}

}  // namespace

void PrepareShowerState(ProgramState& s, const std::string& folder, const std::string& file) {
  s.dataFolder = folder;
  s.catalogueFile = file;
  s.siteConstants.timeZone = 1;
  // 17 degrees east, at 15 degrees an hour.
  s.siteConstants.longitudeHours = 17.0f / 15.0f;
  s.planetSeries = CommittedSeries();
  FillNameTables(s);
}

void SetClock(ProgramState& s, CivilDate date, int hour, int minute) {
  s.clock.day = static_cast<float>(date.day);
  s.clock.month = static_cast<float>(date.month);
  s.clock.year = static_cast<float>(date.year);
  s.clock.hour = static_cast<float>(hour);
  s.clock.minute = static_cast<float>(minute);
  ComputeAstroTime(s);
}

void ListOnly(ProgramState& s, int slot) {
  // Entries count from 1; index 0 is not used here.
  s.activeShowers.entries[1] = static_cast<std::int16_t>(slot);
  s.activeShowers.activeCount = 1;
}

float RadiantRaDeg(const ProgramState& s, int e) {
  return RadToDeg(s.radiants.ra[e]);
}

float RadiantDecDeg(const ProgramState& s, int e) {
  return RadToDeg(s.radiants.dec[e]);
}

}  // namespace skyrond::testing
