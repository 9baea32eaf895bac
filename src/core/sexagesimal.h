// The packed sexagesimal format D.MMSS of the site coordinates and of the clock carry: the whole
// part is degrees (or hours), the first two decimals whole minutes, the further digits seconds,
// so 48.0830 is 48 degrees 08 minutes 30 seconds.
#pragma once

namespace skyrond {

// Degrees or hours as D.MMSS, and back to decimal; the sign is kept both ways.
float PackSexagesimal(float v);
float UnpackSexagesimal(float v);

}  // namespace skyrond
