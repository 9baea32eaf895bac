/*
 * Converts the clock to one instant and stores every listed shower's radiant for it in the program
 * state.
 */
#include "showers/radiants.h"

#include <optional>

#include "astro/clock.h"
#include "showers/shower_at_instant.h"

namespace skyrond {

void ComputeRadiants(ProgramState& s) {
  const float zone = s.siteConstants.timeZone;
  const Instant now = InstantOfClock(s.clock, zone);
  RadiantTable& table = s.radiants;
  const int count = static_cast<int>(s.activeShowers.activeCount);
  // Entry e holds a catalogue slot number, so table row e follows the list's order, not the
  // catalogue's.
  for (int e = 1; e <= count; ++e) {
    const std::optional<Equatorial> radiant =
        RadiantAt(s.catalogue.slots[s.activeShowers.entries[e]], now, zone);
    table.known[e] = radiant.has_value();
    table.ra[e] = radiant ? radiant->ra : 0;
    table.dec[e] = radiant ? radiant->dec : 0;
  }
}

}  // namespace skyrond
