// The referee of the event-time checks on cases worked out another way: the Sun's highest
// altitude at a solstice (90 degrees - latitude + obliquity), the Sun's transit at the equator
// from the equation of time (Smart's series), and the Moon lowered by its parallax at the
// horizon.
#include <gtest/gtest.h>

#include <cmath>

#include "astro_state.h"
#include "horizon_referee.h"

namespace skyrond {
namespace {

using testing::HorizonReferee;
using testing::TestSite;

constexpr double kDeg = M_PI / 180;

// Julian centuries from J2000.0 of a Julian day.
double Centuries(double jd) {
  return (jd - 2451545) / 36525;
}

// Mean obliquity (IAU 1980 polynomial), degrees.
double Obliquity(double t) {
  return 23.439291 - 0.0130042 * t;
}

TEST(HorizonReferee, SunAtTheSolsticesCulminatesAtNinetyMinusLatitudePlusTheObliquity) {
  const struct {
    TestSite site;
    int year, month, day;
    double sunDeclinationSign;
  } cases[] = {
      {{48, 0, 0, 0}, 2020, 6, 20, 1},        // solstice 2020-06-20 21:44 UT
      {{-33, 151, 10, 0}, 2020, 12, 21, -1},  // solstice 2020-12-21 10:02 UT
  };
  for (const auto& c : cases) {
    HorizonReferee referee(c.site, c.year, c.month, c.day);
    const double obliquity = Obliquity(Centuries(referee.Midnight()));
    const double expected = 90 - std::fabs(c.site.latitudeDeg) + obliquity;
    // The declination is within 0.001 degrees of its extreme on the date; sampling every 5
    // minutes misses the top by 0.002 degrees at most; nutation in obliquity is under 0.003.
    EXPECT_NEAR(referee.SunHighest(), expected, 0.01) << c.year << "-" << c.month;
  }
}

// Equation of time (apparent minus mean solar time), minutes, after Smart (Meeus, eq. 28.3).
double EquationOfTime(double jd) {
  const double t = Centuries(jd);
  const double l0 = (280.46646 + 36000.76983 * t) * kDeg;
  const double m = (357.52911 + 35999.05029 * t) * kDeg;
  const double e = 0.016708634 - 0.000042037 * t;
  const double y = std::pow(std::tan(Obliquity(t) * kDeg / 2), 2);
  const double radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) +
                         4 * e * y * std::sin(m) * std::cos(2 * l0) -
                         0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
  return radians / kDeg * 4;
}

// At the equator sunrise and sunset lie symmetrically about the transit, 12:00 local mean time
// minus the equation of time; on the zone meridian local mean time is the zone time.
TEST(HorizonReferee, SunriseAndSunsetAtTheEquatorCentreOnTheTransit) {
  const TestSite site{0, 90, 6, 0};
  for (int month = 1; month <= 12; ++month) {
    HorizonReferee referee(site, 2007, month, 10);
    const std::vector<double> rise = referee.SunCrossings(-0.817, true);
    const std::vector<double> set = referee.SunCrossings(-0.817, false);
    ASSERT_EQ(rise.size(), 1u);
    ASSERT_EQ(set.size(), 1u);
    const double transit = 12 - EquationOfTime(referee.Midnight() + 0.5) / 60;
    EXPECT_NEAR((rise[0] + set[0]) / 2, transit, 0.1 / 60) << month;
    // The day lasts 12 hours plus the time the Sun takes to sink 0.817 degrees twice.
    EXPECT_NEAR(set[0] - rise[0], 12 + 2 * 0.817 / 15, 2.0 / 60) << month;
  }
}

// On the geocentric horizon the topocentric Moon stands lower by its horizontal parallax
// (times the site's distance from the centre, 0.9983 Earth radii at 45 degrees).
TEST(HorizonReferee, MoonAtTheGeocentricHorizonIsLoweredByItsParallax) {
  const TestSite site{45, 10, 1, 0};
  auto series = testing::MakeAstroState(site);
  HorizonReferee referee(site, 2007, 8, 20, series.get());
  int found = 0;
  for (int m = 0; m < 1440; m += 10) {
    const double jd = referee.Midnight() + m / 1440.0;
    const testing::MoonAltitudes a = referee.MoonAltitude(jd),
                                 b = referee.MoonAltitude(jd + 10.0 / 1440);
    if ((a.geocentric < 0) == (b.geocentric < 0)) continue;
    // Interpolated to the geocentric horizon.
    const double f = a.geocentric / (a.geocentric - b.geocentric);
    const double topocentric = a.topocentric + f * (b.topocentric - a.topocentric);
    const double parallax = series->sunMoon.moonParallax / kDeg;
    EXPECT_NEAR(topocentric, -std::asin(0.9983 * std::sin(parallax * kDeg)) / kDeg, 0.002) << m;
    ++found;
  }
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace skyrond
