// The referee of the layers above the astronomy (referee/sky_referee.h) on cases worked out from
// the geometry alone, before any test trusts it: on the J2000 frame the Sun stands on the equator
// at solar longitude 0 and at the obliquity's declination at 90 (to the ecliptic's motion since
// J2000); a fixed place culminates at 90 degrees less the distance of its declination from the
// latitude.
#include <erfa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "referee/sky_referee.h"

namespace skyrond {
namespace {

// The Sun's declination on the J2000 mean equator, degrees.
double J2000Declination(double jd) {
  double heliocentric[2][3], barycentric[2][3], bias[3][3], precession[3][3], both[3][3];
  eraEpv00(jd, 0, heliocentric, barycentric);
  eraBp00(jd, 0, bias, precession, both);
  double sun[3], j2000[3];
  for (int i = 0; i < 3; ++i) sun[i] = -heliocentric[0][i];
  eraRxp(bias, sun, j2000);
  double ra = 0, dec = 0;
  eraC2s(j2000, &ra, &dec);
  return dec * 180 / M_PI;
}

TEST(SkyReferee, TheSunAtSolarLongitudesZeroAndNinety) {
  const double obliquity = eraObl06(2451545, 0) * 180 / M_PI;
  for (int year : {1950, 2007, 2026, 2050}) {
    double jd0 = 0, day = 0;
    eraCal2jd(year, 3, 20, &jd0, &day);
    const double march = ::skyrond::testing::SolarLongitudeRoot(0, jd0 + day);
    const double june = ::skyrond::testing::SolarLongitudeRoot(90, march + 93);
    EXPECT_NEAR(::skyrond::testing::SolarLongitudeDeg(march), 0, 1e-6) << year;
    // On the J2000 ecliptic the Sun's latitude is that of the ecliptic of date, which turns by
    // 47" a century against it, and the Earth's swing about the Earth-Moon barycentre (1").
    const double latitude = (47 * std::fabs(year - 2000) / 100 + 2) / 3600;
    EXPECT_NEAR(J2000Declination(march), 0, latitude) << year;
    EXPECT_NEAR(J2000Declination(june), obliquity, latitude) << year;
  }
}

TEST(SkyReferee, AFixedPlaceCulminatesAtNinetyLessItsDistanceFromTheLatitude) {
  const double jd0 = 2461264.5;  // 2026-08-12 0h UT
  for (const auto& [latitude, dec] : {std::pair{48.0, 38.8}, {-33.0, -60.8}, {10.0, 80.0}}) {
    double highest = -90;
    for (int minute = 0; minute < 1440; ++minute) {
      highest = std::max(highest, ::skyrond::testing::PlaceAltitudeDeg(
                                      279.2, dec, jd0 + minute / 1440.0, latitude, 17));
    }
    // The place of date lies within 0.2 degrees of the J2000 place in 2026.
    EXPECT_NEAR(highest, 90 - std::fabs(latitude - dec), 0.2) << latitude << " " << dec;
  }
}

}  // namespace
}  // namespace skyrond
