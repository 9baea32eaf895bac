// The Sun from the Earth's record of the planet series (geometric, J2000 mean equator), the
// solar longitude, the antihelion point and the Sun's altitude; the Moon from a short lunar
// series (mean arguments after Meeus and Chapront), its topocentric place referred to J2000.0,
// altitude, elongation and age. T is `centuries` of AstroTime.
//
// Where: sun.cpp holds ComputeSun, moon.cpp ComputeMoon.
#pragma once

#include "astro/sun_place.h"
#include "core/program_state.h"

namespace skyrond {

// Fills earthX..Z (AU), sunDistance (AU), sunRA (pi + the Earth's heliocentric right
// ascension, not wrapped) and sunDec, and evaluates the head's mean longitudes. Unless
// positionOnly: the solar longitude (degrees 0..360), the antihelion point (11 degrees east of
// the anti-solar point along the ecliptic), the Sun's altitude (degrees) and the sky state. The
// planet series is the one read at start-up (planetSeries).
void ComputeSun(ProgramState& s, bool positionOnly);
// What ComputeSun stores, from the Sun's place of the instant of AstroTime already computed.
void StoreSun(ProgramState& s, const SunPlace& place, bool positionOnly);

// Fills the Moon's ecliptic longitude and latitude (mean equinox of date), horizontal parallax
// and topocentric J2000 place (right ascension not wrapped); unless positionOnly also its
// altitude (degrees), elongation from the Sun (degrees 0..360) and age (days), which use the
// solarLongitude of a full ComputeSun of the same pass.
void ComputeMoon(ProgramState& s, bool positionOnly);

}  // namespace skyrond
