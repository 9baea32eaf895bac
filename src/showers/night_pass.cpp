/*
 * Chains three steps whose link is the one ProgramState handed to each in turn.
 */
#include "showers/night_pass.h"

#include "astro/astronomy_pass.h"
#include "showers/activity.h"
#include "showers/radiants.h"

namespace skyrond {

void ComputeNightPass(ProgramState& s) {
  ComputeAstronomyPass(s);
  BuildActiveShowerList(s);
  ComputeRadiants(s);
}

}  // namespace skyrond
