// The planet file on arbitrary bytes: every outcome is a series or a DataError, and a series that
// loads gives finite positions for every body and the Earth 0.98..1.02 AU from the Sun at the
// start of the supported years (where the load evaluates it), and a full planet pass runs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "core/data_error.h"
#include "core/program_state.h"
#include "fuzz_temp_file.h"

namespace {

void CheckAt(skyrond::ProgramState& s, int year) {
  s.astroTime.centuries = (year - 2000) / 100.0;
  skyrond::ComputeSun(s, true);
  const float r = s.sunMoon.sunDistance;
  if (!(r >= 0.98f && r <= 1.02f)) std::abort();
  for (int i = 1; i < 8; ++i) {
    const skyrond::OrbitPoint p = skyrond::OrbitPosition(s, skyrond::EvaluateRecord(s, i));
    if (!std::isfinite(p.ra) || !std::isfinite(p.dec) || !std::isfinite(p.distance)) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static skyrond::ProgramState* const s = [] {
    auto* state = new skyrond::ProgramState;
    state->dataFolder = skyrond::fuzz::TempFolder();
    skyrond::FillNameTables(*state);
    return state;
  }();
  skyrond::fuzz::WriteFile("planet.dat", data, size);
  s->planetSeries.loaded = false;
  try {
    s->planetSeries = skyrond::ReadPlanetSeries(s->dataFolder + skyrond::kPlanetFile);
  } catch (const skyrond::DataError&) {
    return 0;
  }
  for (int year : {1900, 1950, 2000, 2050, 2101}) CheckAt(*s, year);
  s->clock = {12, 8, 2007, 21, 0};
  skyrond::ComputePlanets(*s);
  return 0;
}
