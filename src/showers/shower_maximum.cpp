#include "showers/shower_maximum.h"

#include <cmath>

#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "showers/catalogue_text.h"

namespace skyrond {
namespace {

constexpr int kMaxSteps = 400;
constexpr float kFirstStepMinutes = 10;
constexpr int kMaxDaysBack = 3;
constexpr float kMinutesPerDegree = 1440;

// Degrees from the Sun's longitude to the target, taken into -180..180: negative once the Sun
// has passed it.
float DegreesToGo(float targetDeg, float solarLongitude) {
  const float d = targetDeg - solarLongitude;
  return d - 360 * std::floor((d + 180) / 360);
}

float SolarLongitudeNow(ProgramState& s) {
  ComputeAstroTime(s);
  ComputeSun(s, false);
  return s.sunMoon.solarLongitude;
}

// True when the Sun has passed the target at the first step from the clock as it stands.
bool PassedAtFirstStep(ProgramState& s, float targetDeg) {
  const SkyClock start = s.clock;
  s.clock.minute += kFirstStepMinutes;
  const bool passed = DegreesToGo(targetDeg, SolarLongitudeNow(s)) < 0;
  s.clock = start;
  return passed;
}

float NextStep(float gap, float step) {
  if (gap > 40) step = 20;
  if (gap > 60) step = 30;
  if (gap > 100) step = 60;
  return step;
}

// Puts the clock, its time quantities and the Sun and planet results back when a search made for
// another purpose ends.
class AstronomyKeeper {
 public:
  explicit AstronomyKeeper(ProgramState& s)
      : s_(s), clock_(s), sunMoon_(s.sunMoon), planets_(s.planets) {}
  ~AstronomyKeeper() {
    s_.sunMoon = sunMoon_;
    s_.planets = planets_;
    s_.searchMode = 0;
  }
  AstronomyKeeper(const AstronomyKeeper&) = delete;
  AstronomyKeeper& operator=(const AstronomyKeeper&) = delete;

 private:
  ProgramState& s_;
  ClockKeeper clock_;  // puts the clock and AstroTime back
  SunMoonState sunMoon_;
  PlanetState planets_;
};

}  // namespace

MaximumSearch SearchShowerMaximum(ProgramState& s, float month, float day, float targetDeg) {
  s.searchMode = 1;
  s.clock.month = month;
  s.clock.day = day - 1;
  for (int back = 0; back < kMaxDaysBack && PassedAtFirstStep(s, targetDeg); ++back) {
    s.clock.day -= 1;
  }
  MaximumSearch search;
  float step = kFirstStepMinutes;
  while (search.steps < kMaxSteps) {
    s.clock.minute += step;
    search.steps += 1;
    search.stepMinutes = step;
    const float toGo = DegreesToGo(targetDeg, SolarLongitudeNow(s));
    if (toGo < 0) {
      search.passed = true;
      break;
    }
    step = NextStep(kMinutesPerDegree * toGo, step);
  }
  s.searchMode = 0;
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  return search;
}

MaximumSearch SearchListedMaximum(ProgramState& s, const ListedMaximum& listed) {
  MonthFromName(s, listed.monthName);
  return SearchShowerMaximum(s, s.clock.month, listed.day, listed.solarLongitude);
}

std::optional<SkyClock> ShowerMaximumTime(ProgramState& s, int slot) {
  if (slot > kMainShowerSlots) return std::nullopt;
  const ListedMaximum listed = ReadListedMaximum(MainCatalogueLine(s, slot));
  AstronomyKeeper keeper(s);
  SearchListedMaximum(s, listed);
  return s.clock;
}

}  // namespace skyrond
