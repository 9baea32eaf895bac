// The packed sexagesimal format D.MMSS of the site coordinates and of the clock carry: the whole
// part is degrees (or hours), the first two decimals whole minutes, the further digits seconds,
// so 48.0830 is 48 degrees 08 minutes 30 seconds.
#pragma once

namespace skyrond {

// Degrees or hours as D.MMSS, and back to decimal; the sign is kept both ways.
float PackSexagesimal(float v);
float UnpackSexagesimal(float v);

// True when the minutes (the first two decimals) and the seconds (the further digits) of a D.MMSS
// value are both below 60, as UnpackSexagesimal reads them: 37.75 is no angle, not 37 degrees 45
// minutes, and 2.3299 has 99 seconds.
bool SexagesimalMinutesSecondsValid(float v);

}  // namespace skyrond
