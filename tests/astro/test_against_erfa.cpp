// Independent checks against ERFA (the IAU's SOFA routines): sidereal time (IAU 1982),
// precession (IAU 1976), the obliquity of date, the horizon of J2000 places far from 2000, and
// the Moon's place from the short series
// against eraMoon98 (Meeus's longer series). Tolerances are what the stated algorithms allow
// in single precision.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
#include "astro_state.h"
#include "reference_ephemeris.h"

namespace skyrond {
namespace {

using testing::kArcsecPerRad;

TEST(SiderealTime, AgreesWithEraGmst82) {
  testing::TestSite site;
  site.longitudeDeg = 0;
  site.timeZone = 0;
  auto s = testing::MakeAstroState(site);
  double worst = 0;
  for (int n = 0; n < 2000; ++n) {
    testing::SetClock(*s, 1950, 1, 1 + n * 18, (n * 5) % 24, (n * 11) % 60);
    const double gmst = eraGmst82(s->astroTime.jdUT, 0);
    const double diff = std::remainder(s->astroTime.lst - gmst, 2 * M_PI);
    worst = std::fmax(worst, std::fabs(diff));
  }
  // Seconds of time: the single-precision sidereal hours hold about 0.01 s.
  EXPECT_LT(worst * 43200 / M_PI, 0.02);
}

TEST(SiderealTime, SiteLongitudeAndZone) {
  testing::TestSite site;
  site.longitudeDeg = 17.25;
  site.timeZone = 1;
  auto s = testing::MakeAstroState(site);
  testing::SetClock(*s, 2007, 8, 12, 22, 30);
  const double gmst = eraGmst82(s->astroTime.jdUT, 0);
  const double local = gmst + 17.25 * M_PI / 180;
  EXPECT_NEAR(std::remainder(s->astroTime.lst - local, 2 * M_PI), 0, 2e-6);
}

TEST(Obliquity, AgreesWithEraObl80) {
  auto s = testing::MakeAstroState();
  for (int year = 1900; year <= 2100; year += 25) {
    testing::SetClock(*s, year, 6, 1, 12);
    EXPECT_NEAR(s->astroTime.obliquity, eraObl80(s->astroTime.jdUT, 0), 1e-7) << year;
  }
}

TEST(Precession, AgreesWithEraPmat76) {
  auto s = testing::MakeAstroState();
  for (int year = 1900; year <= 2100; year += 20) {
    testing::SetClock(*s, year, 3, 1, 0);
    double m[3][3];
    eraPmat76(s->astroTime.jdUT, 0, m);  // J2000 -> date
    for (double ra = 0.2; ra < 6.2; ra += 0.7) {
      for (double dec : {-1.2, -0.4, 0.0, 0.6, 1.3}) {
        const double v[3] = {std::cos(ra) * std::cos(dec), std::sin(ra) * std::cos(dec),
                             std::sin(dec)};
        double j[3];  // date -> J2000 with the transpose
        for (int i = 0; i < 3; ++i) j[i] = m[0][i] * v[0] + m[1][i] * v[1] + m[2][i] * v[2];
        const Equatorial p = PrecessToJ2000(*s, static_cast<float>(ra), static_cast<float>(dec));
        const testing::RaDec r = testing::Direction({j[0], j[1], j[2]});
        EXPECT_NEAR(testing::RaDifference(p.ra, r.ra) * std::cos(r.dec) * kArcsecPerRad, 0, 0.2)
            << year;
        EXPECT_NEAR((p.dec - r.dec) * kArcsecPerRad, 0, 0.2) << year;
      }
    }
  }
}

// J2000 places seen at a site in 1950, 2026 and 2050: the hour angle is counted from the equinox
// of date (eraPmat76, eraGmst82), which lies 40' of right ascension from J2000 in 1950 and 2050.
TEST(HorizontalTransforms, HourAngleFromTheEquinoxOfDate) {
  testing::TestSite site;
  site.latitudeDeg = 37.2;
  site.longitudeDeg = -2.5;
  auto s = testing::MakeAstroState(site);
  const double lat = site.latitudeDeg * M_PI / 180;
  for (int year : {1950, 2026, 2050}) {
    testing::SetClock(*s, year, 8, 12, 23, 30);
    double m[3][3];
    eraPmat76(s->astroTime.jdUT, 0, m);  // J2000 -> date
    const double lst = eraGmst82(s->astroTime.jdUT, 0) + site.longitudeDeg * M_PI / 180;
    for (double ra = 0.1; ra < 6.2; ra += 0.5) {
      for (double dec : {-0.9, -0.3, 0.0, 0.5, 1.1}) {
        const double j[3] = {std::cos(ra) * std::cos(dec), std::sin(ra) * std::cos(dec),
                             std::sin(dec)};
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = m[i][0] * j[0] + m[i][1] * j[1] + m[i][2] * j[2];
        const testing::RaDec ofDate = testing::Direction({v[0], v[1], v[2]});
        const double h = lst - ofDate.ra;
        const double alt = std::asin(std::sin(ofDate.dec) * std::sin(lat) +
                                     std::cos(ofDate.dec) * std::cos(lat) * std::cos(h));
        const double az = std::atan2(
            std::sin(h), std::cos(h) * std::sin(lat) - std::tan(ofDate.dec) * std::cos(lat));
        const Horizontal p =
            EquatorialToHorizontal(*s, static_cast<float>(ra), static_cast<float>(dec));
        EXPECT_NEAR(p.alt, alt, 2e-5) << year << " " << ra << " " << dec;
        EXPECT_NEAR(std::remainder(p.az - az, 2 * M_PI) * std::cos(alt), 0, 5e-5)
            << year << " " << ra << " " << dec;
        // And back to the J2000 place.
        const Equatorial back = HorizontalToEquatorial(*s, p.alt, p.az);
        EXPECT_NEAR(testing::RaDifference(back.ra, ra) * std::cos(dec), 0, 5e-5) << year;
        EXPECT_NEAR(back.dec, dec, 5e-5) << year;
      }
    }
  }
}

TEST(Moon, EclipticPlaceNearEraMoon98) {
  auto s = testing::MakeAstroState();
  double worstLongitude = 0, worstLatitude = 0, worstParallax = 0;
  for (int n = 0; n < 800; ++n) {
    testing::SetClock(*s, 1950, 1, 1 + n * 45, (n * 7) % 24);
    ComputeMoon(*s, true);
    double pv[2][3], ecm[3][3], e[3];
    eraMoon98(s->astroTime.jdUT, 0, pv);
    eraEcm06(s->astroTime.jdUT, 0, ecm);  // GCRS -> ecliptic of date
    for (int i = 0; i < 3; ++i)
      e[i] = ecm[i][0] * pv[0][0] + ecm[i][1] * pv[0][1] + ecm[i][2] * pv[0][2];
    const testing::RaDec ecl = testing::Direction({e[0], e[1], e[2]});
    const double distanceEarthRadii =
        std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]) * 149597870.7 / 6378.14;
    worstLongitude = std::fmax(worstLongitude,
                               std::fabs(testing::RaDifference(s->sunMoon.moonLongitude, ecl.ra)));
    worstLatitude = std::fmax(worstLatitude, std::fabs(s->sunMoon.moonLatitude - ecl.dec));
    worstParallax = std::fmax(
        worstParallax, std::fabs(s->sunMoon.moonParallax - std::asin(1 / distanceEarthRadii)));
  }
  // The short series keeps the terms above about 15": its place is good to a few arcminutes.
  EXPECT_LT(worstLongitude * 180 / M_PI, 0.08);
  EXPECT_LT(worstLatitude * 180 / M_PI, 0.05);
  EXPECT_LT(worstParallax * 180 / M_PI, 0.01);
}

}  // namespace
}  // namespace skyrond
