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
