#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"

namespace skyrond {
namespace {

constexpr float kSiderealRate = 1.0027379f;         // sidereal hours per solar hour
constexpr float kSiderealDay = 24 / kSiderealRate;  // solar hours, 23 h 56 min 4 s
constexpr float kSixMinutes = 0.1f;                 // hours
// Sunset and sunrise (refraction and semi-diameter), civil, nautical, astronomical twilight.
constexpr float kAltitudes[4] = {-0.817f, -6, -12, -18};

// One event time: the hour angle H of the crossing of altitude h0 (degrees), then local time.
// (ra, dec) is referred to the equinox of date, as the sidereal time is.
float EventTime(ProgramState& s, float ra, float dec, float h0, bool rising) {
  ComputeSiderealTime(s);
  const SiteConstants& c = s.siteConstants;
  // ArcCos clamps: an object always above h0 gives H = pi, one always below gives H = 0.
  float H = ArcCos((std::sin(DegToRad(h0)) - std::sin(dec) * c.sinLatitude) /
                   (std::cos(dec) * c.cosLatitude));
  if (rising) H = -H;
  float siderealHours = (ra + H) * 12 / kPi;
  if (siderealHours >= 24) siderealHours -= 24;
  if (siderealHours < 0) siderealHours += 24;
  float universal = siderealHours - s.astroTime.gmst0Hours - c.longitudeHours;
  if (universal < 0) universal += 24;
  if (universal >= 24) universal -= 24;
  // A fixed place crosses the altitude once a sidereal day: of those crossings, take the one on
  // the clock's local date (a crossing on the neighbouring universal date keeps its own time);
  // when two fall on it, near midnight, the one nearer the hour the place was computed for.
  float t = universal / kSiderealRate + c.timeZone;
  t -= kSiderealDay * std::floor(t / kSiderealDay);
  const float later = t + kSiderealDay, hour = s.astroTime.clockHours;
  if (later < 24 && std::fabs(later - hour) < std::fabs(t - hour)) t = later;
  if (std::fabs(H) < 0.001f || std::fabs(std::fabs(H) - kPi) < 0.001f) t = kNoEvent;
  return t;
}

// A J2000 place's crossing of altitude h0 (degrees) on the clock's date.
float CrossingTime(ProgramState& s, float ra, float dec, float h0, bool rising) {
  const Equatorial ofDate = PrecessToDate(s, ra, dec);
  return EventTime(s, ofDate.ra, ofDate.dec, h0, rising);
}

// The clock set to the first estimate t of an event, to the minute, for the second pass; no
// event (99.99) gives hour 100.
void SetClockToEstimate(ProgramState& s, float t) {
  s.clock.hour = t > 99 ? 100 : std::floor(t);
  s.clock.minute = t > 99 ? 0 : std::nearbyint((t - s.clock.hour) * 60);
}

// Set time (entry 0) or rise time (entry 4) of the Moon on the clock's date: a first estimate
// from the Moon at 12:00, then the time from the Moon at the minute of that estimate.
float MoonEvent(ProgramState& s, bool rising) {
  const int entry = rising ? 4 : 0;
  s.clock.hour = 12;
  s.clock.minute = 0;
  for (int pass = 0; pass < 2; ++pass) {
    ComputeAstroTime(s);
    ComputeMoon(s, true);
    EventTimes(s, s.sunMoon.moonRA, s.sunMoon.moonDec, rising);
    // No event gives hour 100: the second pass then uses the Moon four days on.
    if (pass == 0) SetClockToEstimate(s, s.riseSet.sunEvents[entry]);
  }
  return s.riseSet.sunEvents[entry];
}

// The Sun's evening events (rising false, from its place at 18:00) or morning events (true,
// 06:00) as first estimates, then each from the Sun's place at the minute of its estimate, as
// the Moon's. An event that the first pass does not find stays 99.99.
void SunEvents(ProgramState& s, float hour, bool rising) {
  s.clock.hour = hour;
  s.clock.minute = 0;
  ComputeAstroTime(s);
  ComputeSun(s, true);
  EventTimes(s, s.sunMoon.sunRA, s.sunMoon.sunDec, rising);
  for (int k = 0; k < 4; ++k) {
    float& t = s.riseSet.sunEvents[rising ? k + 4 : k];
    if (t > 99) continue;
    SetClockToEstimate(s, t);
    ComputeAstroTime(s);
    ComputeSun(s, true);
    t = CrossingTime(s, s.sunMoon.sunRA, s.sunMoon.sunDec, kAltitudes[k], rising);
  }
}

// Today's time counts as no event when it lies within 6 minutes of the neighbouring date's
// time, in the half of the day that faces that date.
float ShownTime(float yesterday, float today, float tomorrow) {
  if (std::fabs(yesterday - today) < kSixMinutes && today > 12) return kNoEvent;
  if (std::fabs(tomorrow - today) < kSixMinutes && today < 12) return kNoEvent;
  return today;
}

void ComputeMoonEvents(ProgramState& s) {
  RiseSetState& rs = s.riseSet;
  float set[3], rise[3];
  s.clock.day -= 1;
  for (int d = 0; d < 3; ++d) {
    set[d] = MoonEvent(s, false);
    rise[d] = MoonEvent(s, true);
    s.clock.day += 1;
  }
  rs.moonSetYesterday = set[0];
  rs.moonSetToday = set[1];
  rs.moonSetTomorrow = set[2];
  rs.moonRiseYesterday = rise[0];
  rs.moonRiseToday = rise[1];
  rs.moonRiseTomorrow = rise[2];
  rs.moonSetShown = ShownTime(set[0], set[1], set[2]);
  rs.moonRiseShown = ShownTime(rise[0], rise[1], rise[2]);
}

void ComputeSunEvents(ProgramState& s) {
  RestoreClock(s);
  SaveClock(s);
  SunEvents(s, 18, false);
  SunEvents(s, 6, true);
  s.clock.hour = 12;
  s.clock.minute = 0;
  ComputeAstroTime(s);
  ComputeSun(s, true);
  ComputeSiderealTime(s);
  s.riseSet.sunNoonAltitude =
      RadToDeg(EquatorialToHorizontal(s, s.sunMoon.sunRA, s.sunMoon.sunDec).alt);
  RestoreClock(s);
}

}  // namespace

void EventTimes(ProgramState& s, float ra, float dec, bool rising) {
  const Equatorial ofDate = PrecessToDate(s, ra, dec);
  for (int k = 0; k < 4; ++k) {
    s.riseSet.sunEvents[rising ? k + 4 : k] =
        EventTime(s, ofDate.ra, ofDate.dec, kAltitudes[k], rising);
  }
}

void ComputeRiseSet(ProgramState& s) {
  ComputeMoonEvents(s);
  // The observation sheet restores the clock itself.
  if (s.sheetMode == 1) return;
  ComputeSunEvents(s);
}

}  // namespace skyrond
