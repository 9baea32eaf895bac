// The Sun and the Moon of one instant: what positionOnly leaves alone, the solar longitude against
// ERFA, the Moon's longitude range, elongation and age.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "astro_state.h"
#include "reference_ephemeris.h"

namespace skyrond {
namespace {

// The Earth's heliocentric vector with its sign changed points from the Earth to the Sun; a turn
// about the x axis by the obliquity takes it from the equator to the ecliptic.
TEST(ComputeSun, SolarLongitudeAgreesWithErfaOnTheJ2000Ecliptic) {
  auto s = testing::MakeAstroState({48, 17, 0, 0});
  double worst = 0;
  for (int n = 0; n < 400; ++n) {
    // The day number runs on past the end of January, so SetClock has to carry it: 399 * 91 days
    // reach into 2049. The factor 5 shares no divisor with 24, so every hour of the day occurs.
    testing::SetClock(*s, 1950, 1, 1 + n * 91, (n * 5) % 24);
    ComputeSun(*s, false);
    const testing::Vec3 e = testing::ErfaEarth(s->astroTime.jdUT);
    const double eps = 84381.406 / testing::kArcsecPerRad;
    const double y = std::cos(eps) * -e[1] + std::sin(eps) * -e[2];
    const double longitude = std::atan2(y, -e[0]) * 180 / M_PI;
    // atan2 gives -180..180 and the state 0..360, so the difference is folded before it is
    // measured: 359.999 against 0.001 counts as 0.002 degrees.
    worst =
        std::fmax(worst, std::fabs(std::remainder(s->sunMoon.solarLongitude - longitude, 360.0)));
    ASSERT_GE(s->sunMoon.solarLongitude, 0);
    ASSERT_LT(s->sunMoon.solarLongitude, 360);
  }
  // The conversion uses the obliquity of date on the J2000 equator: a few arcseconds.
  EXPECT_LT(worst, 0.003);
}

TEST(ComputeSun, AntihelionPointIsElevenDegreesEastOfTheAntiSolarPoint) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2007, 8, 12, 21);
  ComputeSun(*s, false);
  const SunMoonState& m = s->sunMoon;
  // Angular distance from the Sun: 180 - 11 degrees along the ecliptic.
  const float d = ArcCos(std::sin(m.sunDec) * std::sin(m.antDec) +
                         std::cos(m.sunDec) * std::cos(m.antDec) * std::cos(m.sunRA - m.antRA));
  EXPECT_NEAR(RadToDeg(d), 169, 0.01);
}

// The flags tell which results a call must replace: longitudeSet the solar longitude, restSet the
// antihelion point, the Sun's altitude and the sky state.
struct ModeCase {
  const char* what;
  bool positionOnly;
  bool longitudeSet, restSet;
};

const ModeCase kModes[] = {
    {"full", false, true, true},
    {"position only", true, false, false},
};

TEST(ComputeSun, WhatEachModeRefreshes) {
  for (const ModeCase& c : kModes) {
    auto s = testing::MakeAstroState();
    testing::SetClock(*s, 2007, 8, 12, 21);
    SunMoonState& m = s->sunMoon;
    // None of these fields can come out as -99, in degrees or radians, so a field still holding it
    // was not written.
    m.solarLongitude = m.antRA = m.antDec = m.sunAltitude = -99;
    s->riseSet.skyStateText = "untouched";
    ComputeSun(*s, c.positionOnly);
    EXPECT_NE(m.sunRA, 0) << c.what;
    // Right ascension and distance are due in both modes. In mid-August the Earth is some weeks
    // past aphelion, hence a distance above 1 AU.
    EXPECT_NEAR(m.sunDistance, 1.0135, 0.001) << c.what;
    EXPECT_EQ(m.solarLongitude != -99, c.longitudeSet) << c.what;
    EXPECT_EQ(m.antRA != -99, c.restSet) << c.what;
    EXPECT_EQ(m.antDec != -99, c.restSet) << c.what;
    EXPECT_EQ(m.sunAltitude != -99, c.restSet) << c.what;
    EXPECT_EQ(s->riseSet.skyStateText != "untouched", c.restSet) << c.what;
  }
}

// The Moon makes about 1337 turns a century and time counts negative before 2000, where a plain
// fmod would leave a negative angle. From August on the hour is 24 or more, so SetClock must
// accept hours beyond the day.
TEST(ComputeMoon, LongitudeStaysInRangeFarFrom2000) {
  auto s = testing::MakeAstroState();
  for (int year : {1900, 1901, 2099, 2100}) {
    for (int month = 1; month <= 12; ++month) {
      testing::SetClock(*s, year, month, 1 + month * 2, 3 * month);
      ComputeMoon(*s, true);
      EXPECT_GE(s->sunMoon.moonLongitude, 0) << year << "-" << month;
      EXPECT_LT(s->sunMoon.moonLongitude, 2 * kPi + 1e-6) << year << "-" << month;
    }
  }
}

// The first pass only supplies the Moon's longitude, in radians. Writing it in degrees into
// solarLongitude stages an exact new Moon, which works because ComputeMoon reads that field and
// leaves it as set.
TEST(ComputeMoon, ElongationAndAgeAroundNewMoon) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2007, 8, 12, 21);
  ComputeMoon(*s, true);
  const float moonDeg = RadToDeg(s->sunMoon.moonLongitude);
  s->sunMoon.solarLongitude = moonDeg;
  ComputeMoon(*s, false);
  EXPECT_NEAR(s->sunMoon.moonElongation, 0, 1e-4);
  EXPECT_NEAR(s->sunMoon.moonAge, 0, 1e-4);
  s->sunMoon.solarLongitude = moonDeg + 0.5f;  // the Moon just behind the Sun
  ComputeMoon(*s, false);
  // Just before new Moon the elongation must wrap to 359.5 and not become -0.5; the age is then
  // about 29.46 days, the end of the old lunation and not the start of the next.
  EXPECT_NEAR(s->sunMoon.moonElongation, 359.5, 1e-3);
  EXPECT_NEAR(s->sunMoon.moonAge, 29.5 * 359.5 / 360, 1e-3);
}

TEST(ComputeMoon, FullPassAltitudeMatchesTheTopocentricPlace) {
  auto s = testing::MakeAstroState();
  testing::SetClock(*s, 2007, 8, 28, 23);
  // The Sun comes first, since the full pass of ComputeMoon takes the elongation and the age from
  // the stored solar longitude.
  ComputeSun(*s, false);
  ComputeMoon(*s, false);
  const SunMoonState& m = s->sunMoon;
  // The J2000 place turned to the equinox of date (eraPmat76), whose sidereal time lst is.
  double p[3][3], v[3];
  // By 2007 precession has moved places by about 0.1 degrees, a hundred times the altitude's
  // tolerance, so the hour angle cannot be formed from the J2000 right ascension.
  eraPmat76(s->astroTime.jdUT, 0, p);
  const double j2000[3] = {std::cos(m.moonRA) * std::cos(m.moonDec),
                           std::sin(m.moonRA) * std::cos(m.moonDec), std::sin(m.moonDec)};
  for (int i = 0; i < 3; ++i) v[i] = p[i][0] * j2000[0] + p[i][1] * j2000[1] + p[i][2] * j2000[2];
  const testing::RaDec ofDate = testing::Direction({v[0], v[1], v[2]});
  const double h = s->astroTime.lst - ofDate.ra;
  // No parallax is applied here, so the altitudes agree only if moonRA and moonDec already contain
  // it; it reaches nearly a degree.
  const double alt = std::asin(std::sin(ofDate.dec) * s->siteConstants.sinLatitude +
                               std::cos(ofDate.dec) * s->siteConstants.cosLatitude * std::cos(h));
  EXPECT_NEAR(m.moonAltitude, alt * 180 / M_PI, 1e-3);
  // 28 August 2007 was a full Moon (total lunar eclipse).
  EXPECT_NEAR(m.moonElongation, 180, 8);
  // This bound follows from the one on the elongation: 8 degrees are 8 / 360 * 29.5 = 0.66 days.
  EXPECT_NEAR(m.moonAge, 14.75, 0.7);
}

}  // namespace
}  // namespace skyrond
