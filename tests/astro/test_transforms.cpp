// The coordinate transforms: fixed points of each system, the azimuth convention (from the
// south towards the west), round trips, and precession at its epoch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/angles.h"
#include "astro/clock.h"
#include "astro/frames.h"
#include "astro/transforms.h"
#include "astro_state.h"

namespace skyrond {
namespace {

using testing::MakeAstroState;
using testing::TestSite;

// Radians in a degree: multiplying by it turns degrees into radians, dividing turns radians into
// degrees.
constexpr float kDeg = kPi / 180;

// Hour angles grow westwards, as the azimuth does from the south. On the meridian the altitudes
// follow by hand: south of the zenith 90 - 48 + dec, so dec 20 gives 62; at hour angle 180 it is
// dec + 48 - 90, so dec 60 gives 18.
struct HorizonCase {
  const char* what;
  float hourAngleDeg, decDeg;  // H = lst - ra
  float altDeg, azDeg;
};

// Seen from latitude 48 degrees north.
const HorizonCase kHorizonCases[] = {
    {"north celestial pole", 0, 90, 48, 180},
    {"pole at another hour angle", 123, 90, 48, 180},
    {"meridian south of the zenith", 0, 20, 62, 0},
    {"low on the meridian, south", 0, -10, 32, 0},
    {"due west on the horizon", 90, 0, 0, 90},
    {"due east on the horizon", -90, 0, 0, 270},
    {"upper culmination below the pole", 180, 60, 18, 180},
    {"lower culmination below the horizon", 180, 30, -12, 180},
    {"west of the meridian", 30, 10, 44.4050f, 43.5700f},
};

TEST(EquatorialToHorizontal, FixedPointsFrom48DegreesNorth) {
  TestSite site;
  site.latitudeDeg = 48;
  auto s = MakeAstroState(site);
  s->astroTime.lst = 1.0f;
  for (const HorizonCase& c : kHorizonCases) {
    // The right ascension is lst less the hour angle and is not reduced: at hour angle 90 it is 1
    // - 1.571 = -0.571, so the transform must accept values outside 0..2 pi.
    const Horizontal h = EquatorialToHorizontal(*s, 1.0f - c.hourAngleDeg * kDeg, c.decDeg * kDeg);
    EXPECT_NEAR(h.alt / kDeg, c.altDeg, 2e-3) << c.what;
    // An azimuth due south may come out just under 360 where the table says 0; the remainder
    // counts 359.99 as 0.01 off.
    EXPECT_NEAR(std::remainder(h.az / kDeg - c.azDeg, 360.0f), 0, 0.05) << c.what;
    EXPECT_GE(h.az, 0) << c.what;
    EXPECT_LT(h.az, 2 * kPi + 1e-6) << c.what;
  }
}

// At the zenith and the nadir the azimuth is arbitrary, but a number in 0..2 pi.
TEST(EquatorialToHorizontal, ZenithAndNadirHaveAnAzimuth) {
  TestSite site;
  site.latitudeDeg = 48;
  auto s = MakeAstroState(site);
  for (float lst : {0.0f, 1.0f, 4.5f}) {
    s->astroTime.lst = lst;
    // The zenith has the sidereal time as right ascension and the latitude as declination; the
    // nadir is the opposite point.
    const Horizontal zenith = EquatorialToHorizontal(*s, lst, 48 * kDeg);
    const Horizontal nadir = EquatorialToHorizontal(*s, lst + kPi, -48 * kDeg);
    // The arcsine is steep here: a rounding error of 6e-8 in the sine moves the altitude by about
    // 3.5e-4 radians, hence the wide tolerance.
    EXPECT_NEAR(zenith.alt, kPi / 2, 1e-3) << lst;
    EXPECT_NEAR(nadir.alt, -kPi / 2, 1e-3) << lst;
    for (float az : {zenith.az, nadir.az}) {
      // A NaN, as from 0 / 0 or an arccosine argument just over 1, fails both comparisons, so
      // these two checks also prove that the azimuth is a number.
      EXPECT_GE(az, 0) << lst;
      EXPECT_LE(az, 2 * kPi) << lst;
    }
  }
}

// Away from the zenith and the nadir, where the azimuth loses its single-precision digits.
TEST(HorizontalToEquatorial, RoundTripOffTheZenith) {
  for (float latitude : {-60.0f, -33.0f, 0.0f, 37.0f, 48.0f, 70.0f}) {
    TestSite site;
    site.latitudeDeg = latitude;
    auto s = MakeAstroState(site);
    s->astroTime.lst = 2.5f;
    for (float alt = -60; alt <= 60; alt += 15) {
      for (float az = 5; az < 360; az += 25) {
        // The inverse gets its altitude and azimuth from the grid and its result goes back through
        // the forward transform, so an error in either one, or a differing azimuth convention,
        // shows up in the differences below.
        const Equatorial e = HorizontalToEquatorial(*s, alt * kDeg, az * kDeg);
        EXPECT_GE(e.ra, 0);
        EXPECT_LE(e.ra, 2 * kPi);
        const Horizontal h = EquatorialToHorizontal(*s, e.ra, e.dec);
        EXPECT_NEAR(h.alt / kDeg, alt, 0.02) << latitude << " " << alt << " " << az;
        EXPECT_NEAR(std::remainder(h.az / kDeg - az, 360.0f), 0, 0.05)
            << latitude << " " << alt << " " << az;
      }
    }
  }
}

// The rotation made once for an instant turns a place as EquatorialToHorizontal does: the
// altitude and the azimuth (times cos alt) of its components agree, at several latitudes and
// sidereal times and with the precession of 1950 and 2050.
TEST(HorizonRotation, TurnsAPlaceAsEquatorialToHorizontal) {
  double worstAlt = 0, worstAz = 0;
  for (int year : {1950, 2050}) {
    for (float latitude : {-60.0f, -33.0f, 0.0f, 37.0f, 70.0f}) {
      TestSite site;
      site.latitudeDeg = latitude;
      auto s = MakeAstroState(site);
      testing::SetClock(*s, year, 3, 1, 21, 30);
      for (float lst : {0.3f, 2.5f, 5.9f}) {
        // Set after SetClock, which fills in the precession of the year; both paths then get the
        // same chosen sidereal time, whatever the clock says.
        s->astroTime.lst = lst;
        const SiteConstants& c = s->siteConstants;
        // Half a century of precession is about 0.7 degrees, or 0.012 radians, so the two paths
        // agree within the bounds below only if both apply it.
        const HorizonRotation rotation =
            HorizonRotationAt(s->astroTime.precessionToJ2000, lst, c.sinLatitude, c.cosLatitude);
        for (float dec = -85; dec <= 85; dec += 17) {
          for (float ra = 3; ra < 360; ra += 29) {
            const Horizontal h = EquatorialToHorizontal(*s, ra * kDeg, dec * kDeg);
            // The components point south, west and up, so atan2(west, south) gives the azimuth
            // from the south towards the west, the convention of Horizontal.
            const auto [south, west, up] = Turn(rotation, DirectionOf(ra * kDeg, dec * kDeg));
            const double horizontal = std::hypot(south, west);
            const double alt = std::atan2(up, horizontal);
            const double az = std::atan2(west, south);
            worstAlt = std::max(worstAlt, std::fabs(alt - h.alt));
            // Near the zenith a tiny shift on the sky is a large change of azimuth; the factor
            // cos(alt) turns the difference back into an arc on the sky.
            worstAz =
                std::max(worstAz, std::fabs(std::remainder(az - h.az, 2 * kPi)) * std::cos(alt));
          }
        }
      }
    }
  }
  // EquatorialToHorizontal's single-precision arcsine and arccosine set these bounds.
  EXPECT_LT(worstAlt, 3e-6);
  EXPECT_LT(worstAz, 3e-5);
}

TEST(EquatorialToEcliptic, EquinoxesAndRoundTrip) {
  auto s = MakeAstroState();
  testing::SetClock(*s, 2007, 8, 12, 21);
  // The two equinoxes lie on both the equator and the ecliptic, so their longitudes are 0 and pi
  // whatever the obliquity of the date.
  const Ecliptic vernal = EquatorialToEcliptic(*s, 0, 0);
  EXPECT_NEAR(std::remainder(vernal.lambda, 2 * kPi), 0, 1e-6);
  EXPECT_NEAR(vernal.beta, 0, 1e-6);
  const Ecliptic autumnal = EquatorialToEcliptic(*s, kPi, 0);
  EXPECT_NEAR(autumnal.lambda, kPi, 1e-5);
  EXPECT_NEAR(autumnal.beta, 0, 1e-6);
  for (float lambda = 0.05f; lambda < 2 * kPi; lambda += 0.3f) {
    for (float beta : {-1.2f, -0.3f, 0.0f, 0.4f, 1.1f}) {
      const Equatorial e = EclipticToEquatorial(*s, lambda, beta);
      EXPECT_GE(e.ra, 0);
      EXPECT_LT(e.ra, 2 * kPi);
      const Ecliptic back = EquatorialToEcliptic(*s, e.ra, e.dec);
      // The longitude may return a whole turn away from the one put in, so only the folded
      // difference counts.
      EXPECT_NEAR(std::remainder(back.lambda - lambda, 2 * kPi), 0, 5e-5) << lambda << " " << beta;
      EXPECT_NEAR(back.beta, beta, 2e-5) << lambda << " " << beta;
    }
  }
}

TEST(EclipticToEquatorial, SolsticeReachesTheObliquity) {
  auto s = MakeAstroState();
  testing::SetClock(*s, 2000, 1, 1, 13);  // 12:00 UT, T = 0
  const Equatorial summer = EclipticToEquatorial(*s, kPi / 2, 0);
  // At longitude 90 degrees sin(dec) = sin(obliquity) * sin(lambda) reduces to dec = obliquity.
  // Comparing with the state's own value ties the transform to the obliquity of the clock's
  // instant.
  EXPECT_NEAR(summer.dec, s->astroTime.obliquity, 1e-6);
  EXPECT_NEAR(summer.ra, kPi / 2, 1e-5);
}

TEST(PrecessToJ2000, IdentityAtTheEpochExceptTheRaRange) {
  auto s = MakeAstroState();
  // Zero centuries from J2000 make the precession the identity, leaving only the form of the
  // result to test.
  s->astroTime.centuries = 0;
  for (float ra = 0.1f; ra < 2 * kPi; ra += 0.4f) {
    for (float dec : {-1.5f, -0.5f, 0.0f, 0.7f, 1.5f}) {
      const Equatorial p = PrecessToJ2000(*s, ra, dec);
      EXPECT_NEAR(std::remainder(p.ra - ra, 2 * kPi), 0, 1e-6);
      EXPECT_NEAR(p.dec, dec, 1e-6);
      // The result lies in -pi/2..3 pi/2, not 0..2 pi: a right ascension of 4.9 comes back as 4.9
      // - 2 pi = -1.383. Code that compares such values has to fold the difference.
      EXPECT_GT(p.ra, -kPi / 2 - 1e-6);
      EXPECT_LT(p.ra, 3 * kPi / 2 + 1e-6);
    }
  }
}

TEST(Topocentric, ParallaxLowersTheMoonTowardsTheHorizon) {
  TestSite site;
  // On the equator a place of declination 0 passes through the zenith, and the observer lies in
  // the equator's plane, so parallax changes the right ascension alone.
  site.latitudeDeg = 0;
  site.longitudeDeg = 0;
  site.timeZone = 0;
  auto s = MakeAstroState(site);
  testing::SetClock(*s, 2007, 3, 21, 6);
  const float lst = s->astroTime.lst;
  const float parallax = DegToRad(0.95f);
  // At the zenith nothing moves; on the western horizon the Moon is lifted west by the parallax.
  const Equatorial zenith = Topocentric(*s, lst, 0, parallax);
  EXPECT_NEAR(std::remainder(zenith.ra - lst, 2 * kPi), 0, 1e-5);
  EXPECT_NEAR(zenith.dec, 0, 1e-5);
  const Equatorial west = Topocentric(*s, lst - kPi / 2, 0, parallax);
  // At hour angle 90 degrees the full parallax acts along the equator: the hour angle grows to
  // 90.95 and the right ascension falls by 0.95 degrees, hence the order of the subtraction.
  EXPECT_NEAR(std::remainder(lst - kPi / 2 - west.ra, 2 * kPi), parallax, 2e-4);
  EXPECT_NEAR(west.dec, 0, 1e-5);
}

}  // namespace
}  // namespace skyrond
