// Rise, set and twilight times of the clock's date for the current site (the value API's
// EventsOfLocalDate, local_date_events.h), stored as local clock hours 0..24 with 99.99
// (kNoEvent) for "no event", and the sky-state label of the Sun's altitude. Altitudes -0.817
// degrees (sunset and sunrise: refraction and semi-diameter), -6, -12 and -18 degrees (civil,
// nautical and astronomical twilight).
//
// Where: rise_set.cpp holds the event times, sky_state.cpp SetSkyState.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// For an object fixed at the J2000 place (ra, dec) (radians), the times on the local date of the
// last ComputeAstroTime at which it crosses -0.817, -6, -12 and -18 degrees, west of the
// meridian (setting, into sunEvents 0..3) or east of it (rising, 4..7). The place is turned to
// the equinox of date once, for the hour angle. Of the crossings one sidereal day apart, the
// one on the local date is taken (of two, near midnight, the one nearer the clock's hour). An
// object that stays above or below an altitude all day gives 99.99 for it.
void EventTimes(ProgramState& s, float ra, float dec, bool rising);

// The events of the clock's local date at the current site (local_date_events.h): the Sun's
// evening and morning events, its altitude at 12:00, moonset and moonrise that happen on
// yesterday's, today's and tomorrow's date, and today's as shown (the same; 99.99 when the Moon
// does not rise or set that date). Computed once per date and site and kept in RiseSetState
// while neither changes; nothing depends on the clock's time of day.
void ComputeRiseSet(ProgramState& s);

// skyStateText and skyStateColour for sunAltitude: "day" from -0.817 degrees up, civil twilight
// from -6, nautical from -12, astronomical from -18, night below.
void SetSkyState(ProgramState& s);

}  // namespace skyrond
