// The ZHR calculator's computation: the interval over midnight, breaks, the limiting magnitude from
// a triangle star count, the population index, the radiant altitude at the middle of the interval,
// the rate and its error, the night label, and what counts as "not given".
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "astro/angles.h"
#include "astro/clock.h"
#include "referee/sky_referee.h"
#include "shower_state.h"
#include "showers/zhr_calculation.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::CivilDate;
using testing::PrepareShowerState;
using testing::SetClock;

// North latitude in degrees. It gives the site's sine and cosine and also serves as the
// declination of a radiant that passes through the zenith, so the expected altitudes of 90 degrees
// depend on both uses staying equal.
constexpr float kLatitudeDeg = 45;
// Passed to ComputeZhr as the shower's own r. At lm 5.5, one magnitude short of 6.5, it multiplies
// 16 meteors to 41.6.
constexpr float kCatalogueR = 2.6f;

// The table is flat, with kLmAreas + 1 entries for each count. With 30 areas, area 5 and count 3
// fall at 5 + 31 * 3 = 98. Values are hundredths of a magnitude, so 610 stands for 6.10.
void SetLmEntry(ProgramState& s, int area, int count, int value) {
  s.lmStarCounts[area + (kLmAreas + 1) * count] = static_cast<std::int16_t>(value);
}

// A site at latitude 45 N, one shower listed and selected, a few LM table entries, the clock at
// the date and time.
std::unique_ptr<ProgramState> ZhrState(CivilDate date, int hour, int minute) {
  auto s = std::make_unique<ProgramState>();
  PrepareShowerState(*s, testing::DataFolder(), "cat2007.tab");
  s->siteConstants.sinLatitude = std::sin(DegToRad(kLatitudeDeg));
  s->siteConstants.cosLatitude = std::cos(DegToRad(kLatitudeDeg));
  testing::ListOnly(*s, 13);
  // Index 1 ties the selection to the radiant arrays: the tests write ra[1] and dec[1], and
  // known[1] marks that position as given.
  s->selectedShower = 1;
  s->radiants.known[1] = true;
  SetLmEntry(*s, 5, 3, 610);
  SetLmEntry(*s, 12, 10, 580);
  // The mirror image of this entry, area 12 with count 5, is not set here, so swapping the two
  // numbers of "5/12" would not give 5.50.
  SetLmEntry(*s, 5, 12, 550);
  SetLmEntry(*s, 5, 0, 640);
  SetLmEntry(*s, 30, 40, 700);
  SetClock(*s, date, hour, minute);
  // Has to follow SetClock, because a test may take astroTime.lst as a right ascension straight
  // after this function returns.
  ComputeSiderealTime(*s);
  return s;
}

// Puts the radiant at the zenith at the middle of an interval of `duration` minutes.
void RadiantAtZenith(ProgramState& s, float duration) {
  // The clock is only borrowed: it goes to the middle of the interval to read the sidereal time
  // there and then returns to the start, from which ComputeZhr counts the interval.
  const SkyClock start = s.clock;
  // Half a minute is dropped, as the calculator is expected to do: 181 minutes give 90.
  s.clock.minute += std::floor(duration / 2);
  // The minute can now be 60 or more, as for 21:00 with a duration of 120, and must be carried
  // into the hour before the times are computed.
  NormaliseClockTime(s);
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
  // A right ascension equal to the local sidereal time makes the hour angle 0, and a declination
  // equal to the latitude then puts the culmination at 90 degrees.
  s.radiants.ra[1] = s.astroTime.lst;
  s.radiants.dec[1] = DegToRad(kLatitudeDeg);
  s.clock = start;
  // Brings the derived times back in step with the restored clock; otherwise they would still
  // belong to the middle of the interval.
  ComputeAstroTime(s);
  ComputeSiderealTime(s);
}

// Sets only the three inputs a rate cannot do without. The others keep their defaults, so a test
// changes just the field it is about.
ZhrInputs Observed(float duration, float meteors, float lm) {
  ZhrInputs in;
  in.duration = duration;
  in.meteorCount = meteors;
  in.lm = lm;
  return in;
}

// A duration of 0 and an empty end text mean "not given". When both are given the duration wins:
// 21:00 with 90 minutes ends at 22:30 although 05:00 was typed. An end equal to the start is 0
// minutes, not a full day.
TEST(ComputeZhr, TheIntervalFromItsEndOrItsDuration) {
  const struct {
    int hour, minute;
    float duration;
    const char* endText;
    float expectedDuration;
    const char* expectedEnd;
  } cases[] = {
      {23, 30, 0, "00:30", 60, "00:30"},  // over midnight
      {23, 30, 45, "", 45, "00:15"},
      {21, 0, 90, "05:00", 90, "22:30"},  // a duration gives the end
      {21, 0, 0, "22:15", 75, "22:15"},
      {21, 0, 0, "21:00", 0, "21:00"},
      {21, 0, 0, "", 0, ""},  // neither: not known
  };
  for (const auto& c : cases) {
    auto s = ZhrState({2007, 8, 12}, c.hour, c.minute);
    ZhrInputs in = Observed(c.duration, 16, 6.5f);
    in.endText = c.endText;
    const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
    EXPECT_EQ(v.end, c.expectedEnd) << c.endText;
    EXPECT_EQ(v.duration, c.expectedDuration) << c.endText;
    // ComputeZhr writes the duration it found back into its inputs: 23:30 to 00:30 leaves 60
    // there, although 0 went in.
    EXPECT_EQ(in.duration, c.expectedDuration) << "the duration is kept";
    char start[8];
    std::snprintf(start, sizeof start, "%02d:%02d", c.hour, c.minute);
    EXPECT_EQ(v.start, start);
  }
}

TEST(ComputeZhr, TheLimitingMagnitudeFromATriangleCount) {
  const struct {
    const char* text;
    float lm;  // 0: not given
  } cases[] = {
      {"5/3", 6.10f},   {"12/10", 5.80f}, {"5/12", 5.50f},
      {"30/40", 7.00f}, {"5", 6.40f},  // without "/": area 5, count 0, nothing put in front
      {"31/5", 0},                     // beyond the 30 areas
      {"5/41", 0},                     // beyond the 40 counts
      {"-1/3", 0},                     // before the first area
      {"12/99", 0},                    // no table entry
      {"7/3", 0},                      // an entry of 0: no value
  };
  for (const auto& c : cases) {
    auto s = ZhrState({2007, 8, 12}, 21, 0);
    // The typed lm of 3 differs from every expected value, so the triangle text must win even when
    // it is unusable: "31/5" leaves the LM not given instead of falling back to 3.
    ZhrInputs in = Observed(60, 16, 3);
    in.triangleText = c.text;
    const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
    EXPECT_NEAR(v.lm, c.lm, 1e-5) << c.text;
    EXPECT_EQ(in.triangleText, c.text) << "the text is kept as typed";
  }
}

TEST(ComputeZhr, RateAndErrorWithTheirFactors) {
  const struct {
    const char* what;
    ZhrInputs in;
    bool result;
    float zhr;
  } cases[] = {
      {"16 meteors in an hour, radiant at the zenith, lm 6.5", Observed(60, 16, 6.5f), true, 16},
      {"clouds of 50 percent double it",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         in.clouds = 50;
         return in;
       }(),
       true, 32},
      {"30 minutes of breaks halve the effective time",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         // Leaves 30 of 60 minutes, so 16 / 0.5 h = 32.
         in.breaks = 30;
         return in;
       }(),
       true, 32},
      {"breaks of 60 in 60 minutes are dropped",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         // Breaks as long as the interval would leave no effective time to divide by; the expected
         // 16 is the rate over the full hour.
         in.breaks = 60;
         return in;
       }(),
       true, 16},
      {"breaks below 0 count as none",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         in.breaks = -30;
         return in;
       }(),
       true, 16},
      {"lm 5.5 multiplies by the catalogue's r", Observed(60, 16, 5.5f), true, 16 * kCatalogueR},
      {"a typed r of 2.5 is used",
       [] {
         ZhrInputs in = Observed(60, 16, 5.5f);
         in.userR = 2.5f;
         return in;
       }(),
       true, 40},
      {"a typed r of 4 is ignored",
       [] {
         ZhrInputs in = Observed(60, 16, 5.5f);
         // If it were accepted, the rate would be 64 instead of 41.6.
         in.userR = 4;
         return in;
       }(),
       true, 16 * kCatalogueR},
      {"clouds above 100 percent are 100: no result",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         // Limited to 100 percent, the clear fraction is 0 and there is nothing to divide by.
         in.clouds = 120;
         return in;
       }(),
       false, 0},
      {"clouds below 0 are 0",
       [] {
         ZhrInputs in = Observed(60, 16, 6.5f);
         // Without the lower limit the clear fraction would be 1.05 and the rate about 15.24.
         in.clouds = -5;
         return in;
       }(),
       true, 16},
      {"no meteors counted: no result", Observed(60, 0, 6.5f), false, 0},
      {"a count below 0 is not given", Observed(60, -3, 6.5f), false, 0},
      {"no LM: no result", Observed(60, 16, 0), false, 0},
      {"an LM of 8 is not given", Observed(60, 16, 8), false, 0},
      {"an LM below 1 is not given", Observed(60, 16, 0.5f), false, 0},
      {"no duration: no result", Observed(0, 16, 6.5f), false, 0},
      {"a duration below 0: no result", Observed(-30, 16, 6.5f), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = ZhrState({2007, 8, 12}, 21, 0);
    ZhrInputs in = c.in;
    RadiantAtZenith(*s, in.duration);
    const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
    // Checked before the result, so the altitude must be right even in rows that give no rate.
    EXPECT_NEAR(v.altitudeDeg, 90, 0.05);
    EXPECT_NEAR(v.cosZenith, 1, 1e-6);
    ASSERT_EQ(v.hasResult, c.result);
    if (!c.result) continue;
    EXPECT_NEAR(v.zhr, c.zhr, 0.01);
    // The error is the rate divided by the square root of the count: 16 * 4 / 16 = 4 in the first
    // row and 32 * 4 / 16 = 8 under half cloud. Rows without meteors have already been skipped.
    EXPECT_NEAR(v.error, v.zhr * std::sqrt(v.meteorCount) / v.meteorCount, 1e-4);
  }
}

TEST(ComputeZhr, SixteenMeteorsGiveSixteenWithAnErrorOfFour) {
  auto s = ZhrState({2007, 8, 12}, 22, 0);
  ZhrInputs in = Observed(60, 16, 6.5f);
  RadiantAtZenith(*s, 60);
  const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
  ASSERT_TRUE(v.hasResult);
  EXPECT_EQ(std::nearbyint(v.zhr), 16);
  // The rate is rounded but the error is cut, so an error of 3.9999 would fail here as 3.
  EXPECT_EQ(std::floor(v.error), 4);
}

TEST(ComputeZhr, TheRadiantAltitudeAtTheMiddleOfTheInterval) {
  auto s = ZhrState({2007, 8, 12}, 21, 0);
  RadiantAtZenith(*s, 120);  // at 22:00
  ZhrInputs in = Observed(120, 16, 6.5f);
  EXPECT_NEAR(ComputeZhr(*s, in, kCatalogueR).altitudeDeg, 90, 0.05);
  // Half an hour earlier the middle of the interval comes 30 minutes of time before the radiant's
  // culmination, at an hour angle of 7.52 degrees.
  SetClock(*s, {2007, 8, 12}, 20, 30);
  const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
  // The declination equals the latitude, so the altitude formula holds only squares of phi: 0.5 +
  // 0.5 * cos(7.52 degrees) = 0.9957, an altitude of about 84.68 degrees. The angle exceeds 7.5
  // because sidereal time runs slightly faster than the clock.
  const double phi = kLatitudeDeg * kPiDouble / 180, hourAngle = 7.52 * kPiDouble / 180;
  const double expected = std::asin(std::sin(phi) * std::sin(phi) +
                                    std::cos(phi) * std::cos(phi) * std::cos(hourAngle));
  EXPECT_NEAR(v.altitudeDeg, expected * 180 / kPiDouble, 0.05);
  EXPECT_NEAR(v.cosZenith, std::sin(DegToRad(v.altitudeDeg)), 1e-5);
}

TEST(ComputeZhr, ARadiantBelowTheHorizonGivesNoResult) {
  auto s = ZhrState({2007, 8, 12}, 21, 0);
  // This is the sidereal time of the start. By the middle, 30 minutes later, the radiant is
  // slightly past culmination and a little lower still, so the sign of the altitude does not
  // change.
  s->radiants.ra[1] = s->astroTime.lst;
  s->radiants.dec[1] = DegToRad(-60);  // 15 degrees below the southern horizon
  ZhrInputs in = Observed(60, 16, 6.5f);
  const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
  EXPECT_LT(v.altitudeDeg, 0);
  EXPECT_FALSE(v.hasResult);
}

TEST(ComputeZhr, WithoutAnRAboveOneThereIsNoResult) {
  auto s = ZhrState({2007, 8, 12}, 21, 0);
  RadiantAtZenith(*s, 60);
  // An lm other than 6.5 makes r matter: the exponent is 0.5, and the typed 2.2 gives a factor of
  // about 1.48.
  ZhrInputs in = Observed(60, 16, 6.0f);
  EXPECT_FALSE(ComputeZhr(*s, in, 0).hasResult) << "a catalogue line without r";
  in.userR = 2.2f;
  EXPECT_TRUE(ComputeZhr(*s, in, 0).hasResult);
}

// Noon divides the nights: 12:00 on Aug 12 belongs to the night ahead, 11:00 to the one that began
// on Aug 11. Early hours step back over a month's or a year's end.
TEST(ComputeZhr, TheNightCarriesTheEveningsDate) {
  const struct {
    CivilDate date;
    int hour;
    const char* night;
  } cases[] = {
      {{2007, 8, 12}, 21, "Aug 12/13"},  {{2007, 8, 1}, 2, "Jul 31/01"},
      {{2007, 12, 31}, 22, "Dec 31/01"}, {{2008, 1, 1}, 3, "Dec 31/01"},
      {{2007, 8, 12}, 12, "Aug 12/13"},  {{2007, 8, 12}, 11, "Aug 11/12"},
  };
  for (const auto& c : cases) {
    auto s = ZhrState(c.date, c.hour, 0);
    ZhrInputs in = Observed(60, 16, 6.5f);
    EXPECT_EQ(ComputeZhr(*s, in, kCatalogueR).night, c.night);
  }
}

// The radiant's altitude at the middle of the interval against the referee's (ERFA's precession
// and sidereal time) at that instant, for intervals that cross midnight or the month's end and a
// duration whose half has a fraction of a minute (dropped).
TEST(ComputeZhr, TheRadiantAltitudeAtTheMiddleAgreesWithTheReferee) {
  const struct {
    CivilDate date;
    int hour, minute;
    float duration;
    double middleMinutes;  // after the start
  } cases[] = {
      {{2007, 8, 12}, 23, 30, 90, 45},
      {{2007, 8, 31}, 22, 10, 181, 90},
      {{2026, 12, 13}, 21, 0, 1440, 720},
      {{2050, 1, 1}, 4, 45, 30, 15},
  };
  for (const auto& c : cases) {
    auto s = ZhrState(c.date, c.hour, c.minute);
    // Longitude in hours, 15 degrees each; the referee gets the same 17 degrees below.
    s->siteConstants.longitudeHours = 17.0f / 15;
    s->radiants.ra[1] = DegToRad(46);
    s->radiants.dec[1] = DegToRad(58);
    ZhrInputs in = Observed(c.duration, 16, 6.5f);
    const ZhrValues v = ComputeZhr(*s, in, kCatalogueR);
    double jd0 = 0, day = 0;
    eraCal2jd(c.date.year, c.date.month, c.date.day, &jd0, &day);
    // Julian date of the start in universal time: 23:30 in zone 1 is 22.5 h, which adds 0.9375 of
    // a day to midnight.
    const double start = jd0 + day + (c.hour + c.minute / 60.0 - 1) / 24;  // zone 1
    EXPECT_NEAR(v.altitudeDeg,
                testing::PlaceAltitudeDeg(46, 58, start + c.middleMinutes / 1440, kLatitudeDeg, 17),
                0.02)
        << c.date.year << "-" << c.date.month << "-" << c.date.day << " " << c.hour << ":"
        << c.minute;
  }
}

TEST(ForgetShowerZhrInputs, KeepsOnlyTheTypedR) {
  ZhrInputs in = Observed(60, 16, 6.5f);
  in.endText = "22:00";
  in.triangleText = "5/3";
  in.breaks = 5;
  in.clouds = 20;
  in.userR = 2.4f;
  in.lastZhrSlot = 13;
  ForgetShowerZhrInputs(in);
  EXPECT_EQ(in.endText, "");
  EXPECT_EQ(in.triangleText, "");
  // All five were positive before the call, so any one left uncleared would make the sum differ
  // from 0.
  EXPECT_EQ(in.duration + in.breaks + in.lm + in.clouds + in.meteorCount, 0);
  EXPECT_EQ(in.userR, 2.4f);
}

}  // namespace
}  // namespace skyrond
