// Rise, set and twilight times of the clock's date for the current site, as local clock hours
// 0..24 with 99.99 (kNoEvent) for "no event", and the sky-state label of the Sun's altitude.
// Altitudes -0.817 degrees (sunset and sunrise: refraction and semi-diameter), -6, -12 and -18
// degrees (civil, nautical and astronomical twilight).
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

// Moonset and moonrise for yesterday, today and tomorrow (two passes each: the Moon's place at
// 12:00, then at the minute of the first estimate), today's times as shown (99.99 when today's
// time lies within 6 minutes of the neighbouring date's, in the half of the day facing it);
// then, unless sheetMode is 1, the Sun's evening events (first estimates from its place at
// 18:00), its morning events (from 06:00), each again from the Sun's place at the minute of its
// estimate, and its altitude at 12:00 (degrees). The passes run at whole hours or at the
// estimates, whatever the clock's minute. Expects SaveClock to have run for the user's clock;
// leaves the clock restored (except with sheetMode 1) and AstroTime describing 12:00 of the
// date.
void ComputeRiseSet(ProgramState& s);

// skyStateText and skyStateColour for sunAltitude: "day" from -0.817 degrees up, civil twilight
// from -6, nautical from -12, astronomical from -18, night below.
void SetSkyState(ProgramState& s);

}  // namespace skyrond
