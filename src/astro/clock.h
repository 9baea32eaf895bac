// The clock of the program: local civil date and time of the current site with minute
// resolution (no daylight-saving rule), its normalisation, the Julian-day quantities and the
// sidereal time of its instant, and the packed D.MMSS format. The clock is the user's: a look at
// another date or hour takes that instant to the value API (ClockAfter, InstantOfClock,
// DateOfClock give its numbers) and never moves the clock.
//
// Every quantity comes from the value API (calendar.h, instant.h, time_scales.h) with the clock's
// numbers, so that the screen and the value API agree to the bit.
//
// Where: clock.cpp holds the clock fields and site constants, astro_time.cpp the Julian-day
// quantities, the sidereal time and the value API's inputs for the state; the D.MMSS packing is
// core/sexagesimal.h (the locality list's reader checks unpacked angles too).
#pragma once

#include <ctime>
#include <string_view>

#include "astro/instant.h"
#include "astro/site.h"
#include "astro/time_scales.h"
#include "core/program_state.h"
#include "core/sexagesimal.h"

namespace skyrond {

// Where "now" comes from: std::time by default; a test passes a fixed moment.
using ClockSource = std::time_t (*)();
std::time_t SystemTime();

// Today's date in the local calendar of the machine for the moment `now` gives, 21:00.
void InitClock(ProgramState& s, ClockSource now = SystemTime);
// WeekdayNames 1..7 ("Mon", "Thues", ... "Sun"; shown followed by "day") and MonthNames 1..12.
void FillNameTables(ProgramState& s);
// SiteConstants from s.site: longitude in hours (east positive), sine and cosine of the
// latitude, time zone (local minus universal time, hours) and elevation (metres).
void DeriveSiteConstants(ProgramState& s);
// Carries minutes and hours into days (hour 0..23, minute 0..59); the date itself is resolved
// by ComputeAstroTime. A guard of 0.00005 h keeps 10:59 from coming back as 10:58.
void NormaliseClockTime(ProgramState& s);
// The same for a clock's fields: the clock `minutes` later (any number, fractions of a minute
// dropped as NormaliseClockTime drops them), the date not yet resolved.
SkyClock ClockAfter(const SkyClock& c, float minutes);
// The local date a clock shows, a day or month beyond its range carried into the next.
CalendarDate DateOfClock(const SkyClock& c);
// The instant a clock shows in zone `timeZone`: the 0h UT of its date (a day or month beyond its
// range carried as ComputeAstroTime carries it) and its hours minus the zone, the numbers that
// ComputeAstroTime gives the clock's instant.
Instant InstantOfClock(const SkyClock& c, float timeZone);
// Julian day at 0h UT of the date (Meeus, Gregorian from 15 October 1582), weekday, days and
// Julian centuries since J2000.0 of the instant (universal time), MJD, the mean obliquity of
// date (IAU 1976, Lieske et al. 1977) and the precession matrix of the instant; writes the
// normalised day, month and year back into the clock, so a day of 0 or 32 or a month of 0 or 13
// resolves into the neighbouring month or year.
void ComputeAstroTime(ProgramState& s);
// Greenwich mean sidereal time at 0h UT of the date (IAU 1982, Aoki et al.), hours 0..24, and
// the local sidereal time of the instant, radians. Runs after ComputeAstroTime.
void ComputeSiderealTime(ProgramState& s);
// Moves the clock to a local date and time: the jump to a shower's maximum.
void SetClockTo(ProgramState& s, const LocalClockTime& t);
// i when the text equals names[i] (1..12) exactly, else 0.
int MonthOfName(const std::array<std::string, 13>& names, std::string_view text);
// The value API's inputs for the state: the current site from SiteConstants, the clock's instant
// (the 0h UT of its date and its hours minus the zone) and the time scales as AstroTime holds
// them (after ComputeAstroTime and ComputeSiderealTime).
Site SiteOf(const ProgramState& s);
Instant InstantOf(const ProgramState& s);
TimeScales TimeScalesOf(const ProgramState& s);

}  // namespace skyrond
