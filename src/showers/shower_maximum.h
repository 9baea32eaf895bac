// The maximum of a listed shower for the program: its catalogue line's listed maximum, sought from
// the clock's date at the current site (shower_at_instant.h: ShowerMaximumFrom), as a local date
// and time to the nearest minute.
#pragma once

#include <optional>

#include "astro/instant.h"
#include "core/program_state.h"

namespace skyrond {

// The local date and time, to the nearest minute, of the maximum of the main shower in `slot`
// (1..mainCount) sought from the clock's date, the maximum read from the shower's catalogue line
// (a month text that is not a month name stands for the clock's month); nullopt for a daytime
// stream. The clock and every result of the pass are left as they are. Throws DataError from
// the catalogue.
std::optional<LocalClockTime> ShowerMaximumTime(const ProgramState& s, int slot);

}  // namespace skyrond
