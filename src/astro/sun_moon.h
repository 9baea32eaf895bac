// The Sun from the Earth's record of the planet series, the solar longitude, the antihelion
// point and the Sun's altitude; the Moon from a short lunar series, its topocentric place,
// altitude, elongation and age.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Fills earthX..Z, sunDistance, sunRA, sunDec; unless positionOnly also the solar longitude and,
// except while searchMode or sheetMode is 1, the antihelion point, the Sun's altitude and the
// sky state.
void ComputeSun(ProgramState& s, bool positionOnly);
// Fills the Moon's ecliptic place, parallax and topocentric J2000 place; unless positionOnly
// also its altitude, elongation and age (which need the solar longitude of this pass).
void ComputeMoon(ProgramState& s, bool positionOnly);

}  // namespace skyrond
