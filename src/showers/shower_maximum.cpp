/*
 * Turns a main shower's catalogue line into a day and solar longitude, has the maximum sought from
 * the clock's date, and converts the instant found to the site's local time.
 */
#include "showers/shower_maximum.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/clock.h"
#include "showers/catalogue_text.h"
#include "showers/shower_at_instant.h"

namespace skyrond {

std::optional<LocalClockTime> ShowerMaximumTime(const ProgramState& s, int slot) {
  if (slot > kMainShowerSlots) return std::nullopt;
  const ListedMaximum listed = ReadListedMaximum(MainCatalogueLine(s, slot));
  const int month = MonthOfName(s.monthNames, listed.monthName);
  // A fractional day is rounded to a whole one, in the default mode with halves to even: 12.5
  // gives 12.
  const MonthDay day{static_cast<std::int16_t>(month != 0 ? month : s.clock.month),
                     static_cast<std::int16_t>(std::nearbyint(listed.day))};
  const CalendarDate clockDate = DateOfClock(s.clock);
  const float zone = s.siteConstants.timeZone;
  const std::optional<Instant> maximum = ShowerMaximumFrom(
      s.planetSeries, s.catalogue.slots[slot], {day, listed.solarLongitude}, clockDate, zone);
  if (!maximum) return std::nullopt;
  return LocalClockTimeOf(*maximum, zone);
}

}  // namespace skyrond
