// The value API against its referees, at instants of every time of day, over 1950-2050, at the
// stored sites and at 60 N and 60 S: ERFA's sidereal time (eraGmst82), Sun (eraEpv00) and Moon
// (eraMoon98), the independent horizon of horizon_referee.h for the altitudes, and roots found
// with ERFA for the Sun's longitude and the new and full Moons, and the Moon's illuminated
// fraction from ERFA's places. Each referee of its own making is first checked on a case worked
// out another way.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/moon_place.h"
#include "astro/searches.h"
#include "astro/sky.h"
#include "astro_state.h"
#include "horizon_referee.h"
#include "reference_ephemeris.h"

namespace skyrond {
namespace {

using testing::kArcsecPerRad;
using testing::TestSite;

constexpr double kMinutesPerDay = 1440;
constexpr double kJ2000 = 2451545;

// The stored sites (skd/miesta.dat in degrees) and 60 N and 60 S.
const TestSite kSites[] = {
    {37.223611, -2.546111, 1, 2168},
    {31.963333, -111.6, -7, 2120},
    {-32.379444, 20.810556, 2, 1798},
    {12.576667, 78.826667, 5.5f, 725},
    {-31.273333, 149.061111, 10, 1149},
    {60, 25, 2, 0},
    {-60, -65, -4, 0},
};

// Julian days from 1950 to 2050 at changing times of the day.
std::vector<double> Instants(double stepDays) {
  std::vector<double> jds;
  for (double jd = 2433282.5 + 0.137; jd < 2469807.5; jd += stepDays) jds.push_back(jd);
  return jds;
}

// ---- ERFA's Sun and Moon, geocentric, AU ----

testing::Vec3 ErfaSun(double jd) {
  const testing::Vec3 earth = testing::ErfaEarth(jd);
  return {-earth[0], -earth[1], -earth[2]};
}

testing::Vec3 ErfaMoon(double jd) {
  double pv[2][3];
  eraMoon98(jd, 0, pv);
  return {pv[0][0], pv[0][1], pv[0][2]};
}

// Ecliptic longitude of a GCRS direction, of date (eraEcm06) or on the J2000 ecliptic.
double LongitudeOfDate(const testing::Vec3& v, double jd) {
  double ecm[3][3], g[3] = {v[0], v[1], v[2]}, e[3];
  eraEcm06(jd, 0, ecm);
  eraRxp(ecm, g, e);
  return std::atan2(e[1], e[0]);
}

double J2000Longitude(const testing::Vec3& v) {
  const double eps = eraObl06(kJ2000, 0);
  return std::atan2(std::cos(eps) * v[1] + std::sin(eps) * v[2], v[0]);
}

double Angle(const testing::Vec3& a, const testing::Vec3& b) {
  const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const double na = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const double nb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  return std::acos(std::clamp(dot / (na * nb), -1.0, 1.0));
}

// The root of f (radians, rising with time) in lo..hi, by bisection to 0.1 s.
template <typename F>
double Bisected(F f, double lo, double hi) {
  while (hi - lo > 0.1 / 86400) {
    const double mid = (lo + hi) / 2;
    (std::remainder(f(mid), 2 * M_PI) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The first root of f after jd: the first quarter of a day over which f passes 0 upwards.
template <typename F>
double FirstRootAfter(F f, double jd) {
  double before = std::remainder(f(jd), 2 * M_PI);
  for (;; jd += 0.25) {
    const double after = std::remainder(f(jd + 0.25), 2 * M_PI);
    if (before < 0 && after >= 0 && after - before < M_PI) return Bisected(f, jd, jd + 0.25);
    before = after;
  }
}

auto SolarLongitudeOffset(double targetDeg) {
  return [=](double jd) { return J2000Longitude(ErfaSun(jd)) - targetDeg * M_PI / 180; };
}

auto PhaseOffset(double targetDeg) {
  return [=](double jd) {
    return LongitudeOfDate(ErfaMoon(jd), jd) - LongitudeOfDate(ErfaSun(jd), jd) -
           targetDeg * M_PI / 180;
  };
}

// The referee's root within a day of jd.
template <typename F>
double RootNear(F f, double jd) {
  return FirstRootAfter(f, jd - 1);
}

double Declination(const testing::Vec3& v) {
  return testing::Direction(v).dec;
}

// ---- The tests ----

TEST(ValueApi, SiderealTimeAgreesWithEraGmst82) {
  double worst = 0;
  for (const TestSite& t : kSites) {
    const Site site = testing::SiteOf(t);
    for (double jd : Instants(17.3)) {
      const TimeScales scales = TimeScalesAt(InstantAt(jd), site);
      const double lst = eraGmst82(jd, 0) + t.longitudeDeg * M_PI / 180;
      worst = std::fmax(worst, std::fabs(std::remainder(scales.lst - lst, 2 * M_PI)));
    }
  }
  std::printf("local sidereal time: largest difference %.4f s\n", worst * 43200 / M_PI);
  EXPECT_LT(worst * 43200 / M_PI, 0.025);
}

// The Sun's and the Moon's places and altitudes of SkyAt, and the Moon's ecliptic place, at any
// time of day: the Sun within 2" of eraEpv00, the Moon within the short series' 0.08 and 0.05
// degrees of eraMoon98, the altitudes within 0.006 (the Sun: the referee's is topocentric, 8.8"
// of parallax) and 0.005 degrees of the referee's horizon.
TEST(ValueApi, SunAndMoonOfOneInstantAgreeWithTheReferee) {
  auto lunar = testing::MakeAstroState();
  double sunRa = 0, sunDec = 0, moonLongitude = 0, moonLatitude = 0, sunAlt = 0, moonAlt = 0;
  for (const TestSite& t : kSites) {
    const Site site = testing::SiteOf(t);
    for (double jd : Instants(41.7)) {
      const Sky sky = SkyAt(testing::CommittedSeries(), InstantAt(jd), site);
      const testing::RaDec sun = testing::Direction(ErfaSun(jd));
      sunRa = std::fmax(sunRa, std::fabs(testing::RaDifference(sky.sun.place.ra, sun.ra)) *
                                   std::cos(sun.dec) * kArcsecPerRad);
      sunDec = std::fmax(sunDec, std::fabs(sky.sun.place.dec - sun.dec) * kArcsecPerRad);
      double pv[2][3], ecm[3][3], e[3];
      eraMoon98(jd, 0, pv);
      eraEcm06(jd, 0, ecm);
      eraRxp(ecm, pv[0], e);
      const testing::RaDec moon = testing::Direction({e[0], e[1], e[2]});
      moonLongitude = std::fmax(
          moonLongitude, std::fabs(testing::RaDifference(sky.moon.place.longitude, moon.ra)));
      moonLatitude = std::fmax(moonLatitude, std::fabs(sky.moon.place.latitude - moon.dec));
      // The referee's local date of the instant.
      const LocalClockTime local = LocalClockTimeOf(InstantAt(jd), t.timeZone);
      testing::HorizonReferee referee(t, local.date.year, local.date.month, local.date.day,
                                      lunar.get());
      sunAlt = std::fmax(sunAlt, std::fabs(sky.sun.altitude - referee.SunAltitude(jd)));
      moonAlt =
          std::fmax(moonAlt, std::fabs(sky.moon.altitude - referee.MoonAltitude(jd).topocentric));
    }
  }
  std::printf(
      "Sun: RA %.2f\", Dec %.2f\", altitude %.4f deg; Moon: longitude %.4f, latitude %.4f, "
      "altitude %.4f deg\n",
      sunRa, sunDec, sunAlt, moonLongitude * 180 / M_PI, moonLatitude * 180 / M_PI, moonAlt);
  EXPECT_LT(sunRa, 2);
  EXPECT_LT(sunDec, 2);
  EXPECT_LT(moonLongitude * 180 / M_PI, 0.08);
  EXPECT_LT(moonLatitude * 180 / M_PI, 0.05);
  EXPECT_LT(sunAlt, 0.006);
  EXPECT_LT(moonAlt, 0.005);
}

// Near 2000, where the ecliptic of date is the J2000 one within 1", the referee's roots put the
// Sun on the J2000 equator at solar longitude 0 and at the obliquity's declination at 90 (the
// J2000 ecliptic as eraObl06 gives it).
TEST(ValueApi, TheSolarLongitudeRefereeMeetsTheEquinoxAndTheSolstice) {
  for (int year : {1999, 2000, 2001}) {
    const double march = FirstRootAfter(SolarLongitudeOffset(0), JulianDay0(year, 1, 1));
    const double june = FirstRootAfter(SolarLongitudeOffset(90), JulianDay0(year, 1, 1));
    EXPECT_LT(std::fabs(Declination(ErfaSun(march))) * kArcsecPerRad, 2) << year;
    EXPECT_LT(std::fabs(Declination(ErfaSun(june)) - eraObl06(kJ2000, 0)) * kArcsecPerRad, 2)
        << year;
  }
}

// The maxima of showers of every season, and 0 degrees, from 1950 to 2050: within half a minute of
// the referee (0.24 measured), and the program's own longitude at the root within 0.0001 degrees
// of the target.
TEST(ValueApi, SolarLongitudeRootsWithinHalfAMinuteOfTheReferee) {
  const float targets[] = {0, 45.3f, 139.5f, 208.0f, 262.2f, 283.15f, 359.99f};
  double worst = 0;
  for (int year = 1950; year <= 2050; year += 4) {
    for (float target : targets) {
      const Instant from = InstantAt(JulianDay0(year, 1, 1));
      const std::optional<Instant> root =
          SearchSunLongitude(testing::CommittedSeries(), target, from, 366);
      ASSERT_TRUE(root.has_value()) << year << " " << target;
      const TimeScales t = TimeScalesAt(*root, Site{});
      const float longitude =
          SolarLongitudeOf(SunPlaceAt(testing::CommittedSeries(), t.centuries), t);
      EXPECT_LT(std::fabs(std::remainder(longitude - target, 360.0f)), 1e-4) << year << target;
      const double jd = JulianDayOf(*root);
      worst = std::fmax(worst, std::fabs(jd - RootNear(SolarLongitudeOffset(target), jd)));
    }
  }
  std::printf("solar longitude roots: largest difference %.3f min\n", worst * kMinutesPerDay);
  EXPECT_LT(worst * kMinutesPerDay, 0.5);
}

// A target just passed is met a year later; none is met within a shorter span.
TEST(ValueApi, SolarLongitudeRootAfterTheStartOnly) {
  const Instant from = InstantAt(JulianDay0(2026, 8, 14));
  const std::optional<Instant> perseids =
      SearchSunLongitude(testing::CommittedSeries(), 140.0f, from, 400);
  ASSERT_TRUE(perseids.has_value());
  EXPECT_EQ(LocalClockTimeOf(*perseids, 0).date.year, 2027);
  EXPECT_FALSE(SearchSunLongitude(testing::CommittedSeries(), 140.0f, from, 300).has_value());
}

TEST(ValueApi, IlluminatedFractionAgreesWithErfa) {
  double worst = 0;
  for (double jd : Instants(3.1)) {
    const Sky sky = SkyAt(testing::CommittedSeries(), InstantAt(jd), Site{});
    const testing::Vec3 moon = ErfaMoon(jd), sun = ErfaSun(jd);
    // The phase angle at the Moon between the Sun and the Earth.
    const double i = Angle({sun[0] - moon[0], sun[1] - moon[1], sun[2] - moon[2]},
                           {-moon[0], -moon[1], -moon[2]});
    worst = std::fmax(worst, std::fabs(sky.moon.phase.illuminatedFraction - (1 + std::cos(i)) / 2));
  }
  std::printf("illuminated fraction: largest difference %.4f\n", worst);
  EXPECT_LT(worst, 0.002);
}

// At the referee's new Moon the Moon stands within its orbit's 5.3 degrees of the Sun, at the full
// Moon as far from the opposite point.
TEST(ValueApi, ThePhaseRefereeMeetsTheSunAndTheOppositePoint) {
  for (int year : {1950, 2026, 2050}) {
    const double newMoon = FirstRootAfter(PhaseOffset(0), JulianDay0(year, 1, 1));
    const double fullMoon = FirstRootAfter(PhaseOffset(180), JulianDay0(year, 1, 1));
    EXPECT_LT(Angle(ErfaMoon(newMoon), ErfaSun(newMoon)) * 180 / M_PI, 5.3);
    EXPECT_GT(Angle(ErfaMoon(fullMoon), ErfaSun(fullMoon)) * 180 / M_PI, 180 - 5.3);
  }
}

// Every new and full Moon of a year, alternating, half a mean synodic month apart, each within 5
// minutes of the referee's (3.5 measured).
TEST(ValueApi, NewAndFullMoonsWithinTenMinutesOfTheReferee) {
  double worst = 0;
  for (int year : {1950, 1977, 2026, 2050}) {
    const std::vector<LunarPhaseEvent> phases =
        SearchLunarPhases(testing::CommittedSeries(), InstantAt(JulianDay0(year, 1, 1)),
                          InstantAt(JulianDay0(year + 1, 1, 1)));
    ASSERT_GE(phases.size(), 24u) << year;
    ASSERT_LE(phases.size(), 26u) << year;
    for (std::size_t n = 0; n < phases.size(); ++n) {
      const double jd = JulianDayOf(phases[n].at);
      if (n > 0) {
        EXPECT_NE(phases[n].phase, phases[n - 1].phase) << year;
        EXPECT_NEAR(jd - JulianDayOf(phases[n - 1].at), 29.53 / 2, 1.5) << year;
      }
      const double target = phases[n].phase == LunarPhase::kNew ? 0 : 180;
      worst = std::fmax(worst, std::fabs(jd - RootNear(PhaseOffset(target), jd)));
    }
  }
  std::printf("new and full Moons: largest difference %.2f min\n", worst * kMinutesPerDay);
  EXPECT_LT(worst * kMinutesPerDay, 5);
}

// The generic crossing search with the Sun's altitude (the -18 degree limit of the dark time) at
// the stored sites and at 60 N and 60 S against the referee's horizon, and with a fixed place (a
// radiant at RA 48, Dec +58 degrees crossing 20 degrees) against ERFA's precession and sidereal
// time: every crossing of the day found, within 0.1 minute.
TEST(ValueApi, AltitudeCrossingsOfTheSunAndOfAFixedPlace) {
  const float ra = 48 * kPi / 180, dec = 58 * kPi / 180;
  double worstSun = 0, worstPlace = 0;
  for (const TestSite& t : kSites) {
    const Site site = testing::SiteOf(t);
    for (int n = 0; n < 36; ++n) {
      const CalendarDate date = DateAfter({2026, 1, 1}, n * 10);
      const Instant midnight = LocalInstant(date, 0, t.timeZone);
      testing::HorizonReferee referee(t, date.year, date.month, date.day);
      for (bool rising : {true, false}) {
        std::vector<double> found;
        for (const AltitudeCrossing& c : SearchAltitudeCrossings(
                 [&](const Instant& i) {
                   return SunAltitudeAt(testing::CommittedSeries(), i, site);
                 },
                 midnight, HoursAfter(midnight, 24), -18, 0.5)) {
          if (c.rising == rising) found.push_back((JulianDayOf(c.at) - JulianDayOf(midnight)) * 24);
        }
        const std::vector<double> expected = referee.SunCrossings(-18, rising);
        ASSERT_EQ(found.size(), expected.size()) << date.month << "-" << date.day;
        for (std::size_t k = 0; k < found.size(); ++k) {
          worstSun = std::fmax(worstSun, std::fabs(found[k] - expected[k]) * 60);
        }
      }
      // The place's altitude from ERFA: J2000 to the equinox of date (eraPmat76), the hour angle
      // from eraGmst82 and the site's longitude.
      auto altitude = [&](double jd) {
        double m[3][3];
        eraPmat76(jd, 0, m);
        const double j[3] = {std::cos(ra) * std::cos(dec), std::sin(ra) * std::cos(dec),
                             std::sin(dec)};
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = m[i][0] * j[0] + m[i][1] * j[1] + m[i][2] * j[2];
        const testing::RaDec ofDate = testing::Direction({v[0], v[1], v[2]});
        const double h = eraGmst82(jd, 0) + t.longitudeDeg * M_PI / 180 - ofDate.ra;
        const double lat = t.latitudeDeg * M_PI / 180;
        return std::asin(std::sin(ofDate.dec) * std::sin(lat) +
                         std::cos(ofDate.dec) * std::cos(lat) * std::cos(h)) *
               180 / M_PI;
      };
      const std::vector<double> samples = testing::Samples(altitude, JulianDayOf(midnight), 289);
      for (bool rising : {true, false}) {
        const std::vector<double> expected =
            testing::Crossings(altitude, samples, JulianDayOf(midnight), 20, rising);
        std::vector<double> found;
        for (const AltitudeCrossing& c : SearchAltitudeCrossings(
                 [&](const Instant& i) { return PlaceAltitudeAt(ra, dec, i, site); }, midnight,
                 HoursAfter(midnight, 24), 20, 0.5)) {
          if (c.rising == rising) found.push_back((JulianDayOf(c.at) - JulianDayOf(midnight)) * 24);
        }
        ASSERT_EQ(found.size(), expected.size()) << date.month << "-" << date.day;
        for (std::size_t k = 0; k < found.size(); ++k) {
          worstPlace = std::fmax(worstPlace, std::fabs(found[k] - expected[k]) * 60);
        }
      }
    }
  }
  std::printf("altitude crossings: the Sun within %.3f min, a fixed place within %.3f min\n",
              worstSun, worstPlace);
  EXPECT_LT(worstSun, 0.1);
  EXPECT_LT(worstPlace, 0.1);
}

}  // namespace
}  // namespace skyrond
