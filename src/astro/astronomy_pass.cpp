#include "astro/astronomy_pass.h"

#include "astro/clock.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"

namespace skyrond {

void ComputeAstronomyPass(ProgramState& s) {
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
  ComputeSun(s, false);
  ComputeMoon(s, false);
  ComputeRiseSet(s);
  ComputePlanets(s);
}

}  // namespace skyrond
