// The clock of the program: local civil date and time of the current site with minute
// resolution, its normalisation, the Julian-day quantities and the sidereal time of its instant,
// the packed D.MMSS format, and the save/overwrite/restore pattern by which other routines
// evaluate another date or hour.
#pragma once

#include <string_view>

#include "core/program_state.h"

namespace skyrond {

// Today's date from the operating system, 21:00.
void InitClock(ProgramState& s);
// WeekdayNames 1..7 and MonthNames 1..12.
void FillNameTables(ProgramState& s);
// SiteConstants from the current site: longitude in hours, sine and cosine of the latitude.
void DeriveSiteConstants(ProgramState& s);
// Carries minutes and hours into days; the date itself is resolved by ComputeAstroTime.
void NormaliseClockTime(ProgramState& s);
// Julian day (Meeus), weekday, days and centuries since J2000.0, MJD, obliquity of date; writes
// the normalised day, month and year back into the clock.
void ComputeAstroTime(ProgramState& s);
// Greenwich mean sidereal time at 0h UT (hours) and the local sidereal time (radians).
void ComputeSiderealTime(ProgramState& s);
// Degrees or hours as D.MMSS, and back; the sign is kept.
float PackSexagesimal(float v);
float UnpackSexagesimal(float v);
// Sets the clock month when the text is exactly one of the month names (case-sensitive).
void MonthFromName(ProgramState& s, std::string_view text);
void SaveClock(ProgramState& s);
void RestoreClock(ProgramState& s);

}  // namespace skyrond
