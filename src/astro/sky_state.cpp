/*
 * Translates the Sun's altitude into the label and colour number kept in RiseSetState. SetSkyState
 * reads sunMoon.sunAltitude, so that must be current before the call.
 */
#include "astro/rise_set.h"
#include "astro/sun_place.h"

namespace skyrond {
namespace {

struct SkyStateLabel {
  const char* text;  // 21 characters, padded with blanks
  int colour;
};

SkyStateLabel LabelOf(SkyState state) {
  switch (state) {
    case SkyState::kDay:
      return {"day                  ", 11};
    case SkyState::kCivilTwilight:
      return {"civil twilight       ", 3};
    case SkyState::kNauticalTwilight:
      return {"nautical twilight    ", 9};
    case SkyState::kAstronomicalTwilight:
      return {"astronomical twilight", 1};
    case SkyState::kNight:
      // Night leaves the switch for the final return, which also gives a label to a value outside
      // the enumerators.
      break;
  }
  return {"astronomical night   ", 7};
}

}  // namespace

void SetSkyState(ProgramState& s) {
  const SkyStateLabel label = LabelOf(SkyStateAt(s.sunMoon.sunAltitude));
  s.riseSet.skyStateText = label.text;
  s.riseSet.skyStateColour = label.colour;
}

}  // namespace skyrond
