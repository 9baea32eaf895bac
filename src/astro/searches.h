// Searches over time: the instant the Sun reaches a solar longitude, the new and full Moons of a
// span, and the crossings of an altitude by the Sun, the Moon or a fixed place. The Moon's rise
// and set that happen on a local date are in moon_rise_set.h (included here).
//
// Given: the planet series (loaded once) where the Sun is needed, instants (instant.h: UT, no
// Delta T), a site. Returned: instants, or std::nullopt / an empty list where there is none.
//
// Notes:
// 1. Each root is refined until it moves by less than a second; what limits it is the body's
//    place (sun_place.h, moon_place.h), not the search.
// 2. The solar longitude is that of sun_place.h (the J2000 ecliptic, the IMO's solar longitude),
//    its ecliptic longitude taken in double precision (the screen's single-precision transform
//    loses up to 20" near 90 and 270 degrees, 8 minutes of the Sun's motion): roots within half a
//    minute (0.24 measured, 1950-2050; 0.13 over every longitude of 2026) of the referee's,
//    eraEpv00 on the J2000 ecliptic, which is what the Sun's 1" allows
//    (tests/astro/test_value_api.cpp, tests/showers/test_year_plan_referee.cpp).
// 3. New and full Moon are the instants at which the Moon's geocentric ecliptic longitude
//    equals the Sun's or the Sun's plus 180 degrees, both of date: within 5 minutes (3.5
//    measured) of the instants from eraMoon98 and eraEpv00, set by the short lunar series.
// 4. Altitude crossings sample the altitude every `stepHours` and refine each bracket; two
//    crossings closer than the step (a body just grazing the altitude) may be missed.
// 5. Supported dates 1900-2100 (supported_dates.h).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "astro/calendar.h"
#include "astro/instant.h"
#include "astro/moon_rise_set.h"
#include "astro/site.h"
#include "core/planet_series.h"

namespace skyrond {

// The first instant at or after `from`, and within `withinDays` days of it, at which the solar
// longitude is `longitudeDeg` (degrees).
std::optional<Instant> SearchSunLongitude(const PlanetSeries& series, float longitudeDeg,
                                          const Instant& from, double withinDays);

enum class LunarPhase { kNew, kFull };

struct LunarPhaseEvent {
  LunarPhase phase = LunarPhase::kNew;
  Instant at;
};

// The new and full Moons from `from` to `to`, in order.
std::vector<LunarPhaseEvent> SearchLunarPhases(const PlanetSeries& series, const Instant& from,
                                               const Instant& to);

struct AltitudeCrossing {
  Instant at;
  bool rising = false;  // true: the altitude grows through the value
};

// The crossings of `altitudeDeg` by `altitude` (degrees at an instant) from `from` to `to`.
std::vector<AltitudeCrossing> SearchAltitudeCrossings(
    const std::function<float(const Instant&)>& altitude, const Instant& from, const Instant& to,
    float altitudeDeg, double stepHours);

// Altitudes in degrees at a site, no refraction: the Sun's centre (geometric), the Moon's centre
// (topocentric), and a place fixed at the J2000 (ra, dec) (radians), such as a radiant.
float SunAltitudeAt(const PlanetSeries& series, const Instant& t, const Site& site);
float MoonAltitudeAt(const Instant& t, const Site& site);
float PlaceAltitudeAt(float ra, float dec, const Instant& t, const Site& site);

}  // namespace skyrond
