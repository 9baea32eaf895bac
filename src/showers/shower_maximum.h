// The moment of a shower's maximum in the clock's year: the clock is stepped forward until the
// Sun passes the solar longitude listed for the maximum.
#pragma once

#include <optional>

#include "core/program_state.h"
#include "showers/catalogue_text.h"

namespace skyrond {

struct MaximumSearch {
  int steps = 0;          // clock steps taken
  float stepMinutes = 0;  // the length of the last step
  bool passed = false;    // false: 400 steps ended before the Sun passed the target
};

// Moves the clock to the first search step at which the Sun has passed solar longitude
// targetDeg (degrees, J2000), searching from day `day - 1` of `month` (a month of 0 or 13 and a
// day of 0 resolve into the neighbouring month; year, hour and minute are kept).
//
// The clock steps 10 minutes at first; then, with gap = 1440 x (degrees still to go), 20 minutes
// above a gap of 40, 30 above 60 and 60 above 100, a smaller gap keeping the last step, for at
// most 400 steps. So the time found lies up to one step (10 to 60 minutes) after the moment.
// Longitudes are compared by their difference taken into -180..180 degrees, so a maximum just past
// 0 degrees is found from a start just below 360. When the Sun has already passed the target at
// the first step (the listed date is late for this year, or the clock's hour is late in the day),
// the start moves back one day at a time, at most three days, so that the search starts before
// the maximum.
//
// Only the Sun's longitude is computed on the way (searchMode is 1 meanwhile); the clock is left
// normalised with its AstroTime. The other astronomy results are not refreshed.
MaximumSearch SearchShowerMaximum(ProgramState& s, float month, float day, float targetDeg);

// SearchShowerMaximum for the maximum listed on a catalogue line: its month (a text that is not a
// month name leaves the clock's month), its day and its solar longitude.
MaximumSearch SearchListedMaximum(ProgramState& s, const ListedMaximum& listed);

// The clock time of the maximum of the main shower in `slot` (1..mainCount) as
// SearchShowerMaximum finds it from the clock's year and time of day, the maximum read from the
// shower's catalogue line; nullopt for a daytime stream. The clock and every astronomy result are
// as they were afterwards. Throws DataError from the catalogue.
std::optional<SkyClock> ShowerMaximumTime(ProgramState& s, int slot);

}  // namespace skyrond
