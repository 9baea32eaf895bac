#include "astro/astronomy_pass.h"

#include "astro/clock.h"
#include "astro/orbits.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "astro/sun_place.h"

namespace skyrond {

void ComputeAstronomyPass(ProgramState& s) {
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
  // One evaluation of the series serves the Sun and the planets, one of the Moon the whole pass:
  // the clock stays where it is, so ComputeSun, ComputeMoon and ComputePlanets in their order
  // would compute the same numbers again.
  const PlanetPlaces places = PlanetsAt(s.planetSeries, s.astroTime.centuries);
  StoreSun(s, SunPlaceOf(places.earth), false);
  ComputeMoon(s, false);
  ComputeRiseSet(s);
  StorePlanets(s, places);
}

}  // namespace skyrond
