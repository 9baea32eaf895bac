#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/planet_file.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace skyrond {

void ComputeSun(ProgramState& s, bool positionOnly) {
  EnsurePlanetSeries(s);
  SunMoonState& m = s.sunMoon;
  // The Earth's record evaluated as seen from the Sun.
  m.earthX = m.earthY = m.earthZ = 0;
  EvaluateHead(s);
  const OrbitPoint earth = OrbitPosition(s, EvaluateRecord(s, 0));
  m.sunDistance = earth.r;
  m.earthX = earth.x;
  m.earthY = earth.y;
  m.earthZ = earth.z;
  m.sunRA = kPi + earth.ra;
  m.sunDec = -earth.dec;
  if (positionOnly) return;

  const Ecliptic e = EquatorialToEcliptic(s, earth.ra, earth.dec);
  m.solarLongitude = RadToDeg(kPi + e.lambda);
  if (m.solarLongitude >= 360) m.solarLongitude -= 360;
  if (s.searchMode == 1 || s.sheetMode == 1) return;

  const Equatorial ant = EclipticToEquatorial(s, e.lambda + DegToRad(11), e.beta);
  m.antRA = ant.ra;
  m.antDec = ant.dec;
  ComputeSiderealTime(s);
  m.sunAltitude = RadToDeg(EquatorialToHorizontal(s, m.sunRA, m.sunDec).alt);
  SetSkyState(s);
}

}  // namespace skyrond
