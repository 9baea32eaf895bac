/*
 * Prepares program states for the astronomy tests. A test usually takes a state from
 * MakeAstroState, sets its instant with SetClock and reads the results, or runs the whole pass
 * first. CivilJulianDay uses none of the program's calendar code, so it can serve as a check on
 * it.
 */
#include "astro_state.h"

#include <cmath>

#include "astro/astronomy_pass.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "test_paths.h"

namespace skyrond::testing {

std::unique_ptr<ProgramState> MakeAstroState(const TestSite& site) {
  auto s = std::make_unique<ProgramState>();
  s->dataFolder = DataFolder();
  s->planetSeries = CommittedSeries();
  FillNameTables(*s);
  const float pi = static_cast<float>(s->pi);
  // The latitude is reduced to float before the sine and cosine are taken, so the site constants
  // carry single precision.
  const float latitude = static_cast<float>(site.latitudeDeg) * pi / 180;
  s->siteConstants.longitudeHours = static_cast<float>(site.longitudeDeg / 15);
  s->siteConstants.sinLatitude = std::sin(latitude);
  s->siteConstants.cosLatitude = std::cos(latitude);
  s->siteConstants.timeZone = site.timeZone;
  s->siteConstants.elevation = site.elevation;
  return s;
}

Site SiteOf(const TestSite& site) {
  return SiteAt(static_cast<float>(site.longitudeDeg), static_cast<float>(site.latitudeDeg),
                site.elevation, site.timeZone);
}

const PlanetSeries& CommittedSeries() {
  // The file is read on the first call, and later calls return the same object.
  static const PlanetSeries series = ReadPlanetSeries(DataFolder() + "planet.dat");
  return series;
}

void SetClock(ProgramState& s, int year, int month, int day, int hour, int minute) {
  s.clock = {static_cast<float>(day), static_cast<float>(month), static_cast<float>(year),
             static_cast<float>(hour), static_cast<float>(minute)};
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
}

void RunAstronomyPass(ProgramState& s) {
  ComputeAstronomyPass(s);
}

double CivilJulianDay(int year, int month, int day) {
  // Days from civil (Howard Hinnant's algorithm), then JD of 1970-01-01 0h = 2440587.5.
  year -= month <= 2;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yoe = year - era * 400;
  // Days are counted from 1 March, which puts the leap day last: 1 January 1970 becomes year 1969,
  // day 306, and the final sum gives 0 days.
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long days = static_cast<long>(era) * 146097 + doe - 719468;
  return 2440587.5 + static_cast<double>(days);
}

}  // namespace skyrond::testing
