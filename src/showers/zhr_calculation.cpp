/*
 * Computes a zenithal hourly rate from one observing interval and the state of the program. The
 * inputs are first settled in place, so that end, duration, breaks and limiting magnitude agree;
 * the radiant's altitude at mid-interval and the rate then use only settled values. The displayed
 * values are filled in even when no rate can be given. The program state is only read, while the
 * caller's inputs change.
 */
#include "showers/zhr_calculation.h"

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/clock.h"
#include "astro/frames.h"
#include "core/number_text.h"
#include "data/leading_number.h"

namespace skyrond {
namespace {

constexpr float kMinutesPerDay = 1440;
constexpr float kLmOfZhr = 6.5f;  // the reference limiting magnitude of the ZHR

std::string HourMinute(const SkyClock& c) {
  return TwoDigit(c.hour) + ":" + TwoDigit(c.minute);
}

// In the morning hours the night carries the previous evening's date.
std::string NightLabel(const ProgramState& s) {
  const CalendarDate today = DateOfClock(s.clock);
  // A night runs from noon to noon: 02:00 on 1 August belongs to the evening of 31 July.
  const CalendarDate evening = s.clock.hour < 12 ? DateAfter(today, -1) : today;
  return s.monthNames[evening.month] + " " + TwoDigit(evening.day) + "/" +
         TwoDigit(DateAfter(evening, 1).day);
}

// Radians at `minutes` after the clock's time; 0 for a shower without a radiant position.
float RadiantAltitude(const ProgramState& s, float minutes) {
  const int entry = static_cast<int>(s.selectedShower);
  if (entry < 1 || entry > kMaxActive || !s.radiants.known[entry]) return 0;
  const Site site = SiteOf(s);
  const Instant middle = InstantOfClock(ClockAfter(s.clock, minutes), site.timeZone);
  return EquatorialToHorizontal(TimeScalesAt(middle, site), site, s.radiants.ra[entry],
                                s.radiants.dec[entry])
      .alt;
}

float TriangleLm(const ProgramState& s, const std::string& typed) {
  const std::string text = PaddedTriangleText(typed);
  if (text.size() > kZhrFieldWidth) return 0;
  const float area = std::nearbyint(LeadingNumber(text.substr(0, 2)));
  const float count = std::nearbyint(LeadingNumber(text.substr(kZhrFieldWidth - 2)));
  if (area < 0 || area > kLmAreas || count < 0 || count >= kLmCounts) return 0;
  // Areas run from 0, so a row holds kLmAreas + 1 entries. "5/3" is padded to " 5/3 ", read as
  // area 5 and count 3, and gives 5 + 31 x 3 = 98.
  const int index = static_cast<int>(area) + (kLmAreas + 1) * static_cast<int>(count);
  return s.lmStarCounts[index] / 100.0f;
}

// Brings the inputs into the calculator's ranges (see ComputeZhr).
void SettleInputs(const ProgramState& s, ZhrInputs& in) {
  const bool wholeDay = in.duration == kMinutesPerDay;
  // The duration makes a round trip through the end's time of day, which drops whole days: 1500
  // minutes from 20:00 end at 21:00 and come back as 60. Hence wholeDay is noted beforehand.
  if (in.duration > 0) in.endText = HourMinute(ClockAfter(s.clock, in.duration));
  if (in.duration > 0 || !in.endText.empty()) in.duration = MinutesUntilEnd(s.clock, in.endText);
  // The end of a whole day's interval is the start's time, which alone would give 0 minutes.
  if (wholeDay) in.duration = kMinutesPerDay;
  // Needs the settled duration. Dropping breaks as long as the interval keeps the divisor in
  // ComputeZhr above 0.
  if (in.breaks < 0 || in.duration <= in.breaks) in.breaks = 0;
  in.clouds = std::clamp(in.clouds, 0.0f, 100.0f);
  if (!in.triangleText.empty()) in.lm = TriangleLm(s, in.triangleText);
  if (in.lm < 1 || in.lm >= 8) in.lm = 0;
  if (in.meteorCount < 0) in.meteorCount = 0;
}

}  // namespace

std::string PaddedTriangleText(const std::string& text) {
  std::string padded = text.rfind('/') == 1 ? " " + text : text;
  if (padded.size() < kZhrFieldWidth) padded.resize(kZhrFieldWidth, ' ');
  return padded;
}

void ForgetShowerZhrInputs(ZhrInputs& inputs) {
  const float userR = inputs.userR;
  // The reset below clears every field, so whatever must survive a change of shower is copied out
  // first, this slot as well as the typed r.
  const std::int16_t lastSlot = inputs.lastZhrSlot;
  inputs = ZhrInputs{};
  inputs.userR = userR;
  inputs.lastZhrSlot = lastSlot;
}

ZhrValues ComputeZhr(const ProgramState& s, ZhrInputs& in, float catalogueR) {
  ZhrValues v;
  v.night = NightLabel(s);
  v.start = HourMinute(s.clock);
  SettleInputs(s, in);
  const float h = RadiantAltitude(s, std::floor(in.duration / 2));
  v.end = in.endText;
  v.duration = in.duration;
  v.breaks = in.breaks;
  v.lm = in.lm;
  v.typedR = in.userR > 1 && in.userR < 4;
  v.r = v.typedR ? in.userR : catalogueR;
  v.clouds = in.clouds;
  v.altitudeDeg = RadToDeg(h);
  v.cosZenith = std::cos(kPi / 2 - h);
  v.meteorCount = in.meteorCount;
  // These tests also keep the divisions below from meeting a zero: full clouds, a radiant on the
  // horizon or no meteors.
  if (in.duration <= 0 || in.clouds >= 100 || h <= 0 || in.meteorCount == 0 || in.lm == 0 ||
      v.r <= 1) {
    return v;
  }
  const float perHour = 60 / (in.duration - in.breaks);
  const float cloudFactor = 100 / (100 - in.clouds);
  const float lmFactor = std::pow(v.r, kLmOfZhr - in.lm);
  // 25 meteors in 60 minutes, 20 % clouds, altitude 30 degrees, r 2 and lm 5.5 give 1 x 25 x 1.25
  // / 0.5 x 2 = 125, with an error of 125 x 5 / 25 = 25.
  v.zhr = perHour * in.meteorCount * cloudFactor / v.cosZenith * lmFactor;
  v.error = v.zhr * std::sqrt(in.meteorCount) / in.meteorCount;
  v.hasResult = true;
  return v;
}

float MinutesUntilEnd(const SkyClock& start, const std::string& end) {
  const float startMinutes = 60 * start.hour + start.minute;
  // The size test keeps end.size() - 2 from wrapping round on a short text, where substr would
  // throw.
  const std::string lastTwo = end.size() > 2 ? end.substr(end.size() - 2) : end;
  float endMinutes = 60 * LeadingNumber(end.substr(0, 2)) + LeadingNumber(lastTwo);
  if (startMinutes > endMinutes) endMinutes += kMinutesPerDay;
  return endMinutes - startMinutes;
}

}  // namespace skyrond
