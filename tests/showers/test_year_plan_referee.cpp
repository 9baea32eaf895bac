// The year plan of 2026 against ERFA (erfa_sky.h): the maxima (the Sun's longitude), the edges of
// the dark time (the Sun at -18 degrees, or -12), the edges of the useful time (the radiant at the
// limit), of the moonless time (the Moon at -0.817), and the radiant's and the Moon's altitudes
// and the Moon's illuminated fraction at the best time, at a northern and a southern site and at
// 60 N in June. The referee is checked first on what can be worked out without it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/instant.h"
#include "astro/searches.h"
#include "erfa_sky.h"
#include "showers/shower_at_instant.h"
#include "year_plan_world.h"

namespace skyrond::testing {
namespace {

constexpr double kMinute = 1.0 / 1440;
constexpr double kJ2000 = 2451545.0;

ErfaSite ErfaSiteOf(const PlanSite& site) {
  return {site.longitudeDeg, site.latitudeDeg, site.elevationM};
}

// Meeus (Astronomical Algorithms, chapter 25): the Sun's geometric longitude of the mean equinox
// of date to 0.01 degree, brought to the J2000 ecliptic by the general precession in longitude
// (IAU 2006, 5028.796195" T + 1.1054348" T^2).
double MeeusSolarLongitudeJ2000(double jd) {
  const double t = (jd - kJ2000) / 36525;
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * M_PI / 180;
  const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                   (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double precession = (5028.796195 * t + 1.1054348 * t * t) / 3600;
  const double lambda = std::fmod(l0 + c - precession, 360);
  return lambda < 0 ? lambda + 360 : lambda;
}

TEST(YearPlanReferee, ErfaSkyAgreesWithWhatCanBeWorkedOutWithoutIt) {
  for (double jd = 2461041.5; jd < 2461406.5; jd += 29.3) {
    double d = ErfaSolarLongitude(jd) - MeeusSolarLongitudeJ2000(jd);
    d -= 360 * std::nearbyint(d / 360);
    EXPECT_NEAR(d, 0, 0.01) << jd;
    // The phase angle is 180 degrees less the elongation and less the angle between the Earth
    // and the Moon seen from the Sun (under 0.15 degrees), so (1 - cos elongation) / 2 is the
    // fraction within 0.002.
    const double elongation = ErfaMoonElongation(jd) * M_PI / 180;
    EXPECT_NEAR(ErfaMoonIlluminatedFraction(jd), (1 - std::cos(elongation)) / 2, 0.002) << jd;
  }
  // The pole of J2000 circles the pole of date at the precession angle theta (IAU 2006:
  // 2004.191903" T), so over a day its altitude swings by theta either side of the site's latitude.
  const ErfaSite site = ErfaSiteOf(kCalarAlto);
  const double day = 2461200.5, t = (day - kJ2000) / 36525, theta = 2004.191903 * t / 3600;
  double low = 90, high = -90;
  for (double jd = day; jd < day + 1; jd += 1.0 / 288) {
    const double altitude = ErfaPlaceAltitude(jd, 0, M_PI / 2, site);
    low = std::fmin(low, altitude);
    high = std::fmax(high, altitude);
  }
  EXPECT_NEAR((high + low) / 2, site.latitudeDeg, 0.005);
  EXPECT_NEAR((high - low) / 2, theta, 0.005);
  // A J2000 place on the equator culminates when the local sidereal time (Meeus 12.4 and the
  // longitude) passes its right ascension of date, ahead of the J2000 one by the precession in
  // right ascension (4612.16" T on the equator).
  const double ra = 1.0;
  const double transit = ErfaRoot(
      [&](double jd) {
        return ErfaPlaceAltitude(jd + 1e-4, ra, 0, site) - ErfaPlaceAltitude(jd, ra, 0, site);
      },
      0, day + 0.2, day + 0.7);
  const double d = transit - kJ2000;
  const double tt = d / 36525;
  const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * tt * tt;
  double hourAngle = gmst + site.longitudeDeg - ra * 180 / M_PI;
  hourAngle -= 360 * std::nearbyint(hourAngle / 360);
  EXPECT_NEAR(hourAngle, 4612.16 * t / 3600, 0.02);
}

// Near the solstices the ecliptic longitude changes least with the equatorial place: there a
// single-precision arcsine loses up to 20", 8 minutes of the Sun's motion.
TEST(YearPlanReferee, SunLongitudeRootsHoldNearTheSolstices) {
  const PlanetSeries& series = World2026().series;
  for (float longitude : {89.9f, 90.0f, 90.02f, 90.1f, 269.9f, 270.0f, 270.03f, 270.1f}) {
    const std::optional<Instant> root =
        SearchSunLongitude(series, longitude, LocalInstant({2026, 1, 1}, 0, 0), 366);
    ASSERT_TRUE(root) << longitude;
    const double jd = JulianDayOf(*root);
    const double referee = ErfaRoot(
        [&](double t) {
          double d = ErfaSolarLongitude(t) - longitude;
          return d - 360 * std::nearbyint(d / 360);
        },
        0, jd - 0.1, jd + 0.1);
    EXPECT_NEAR(jd, referee, 0.5 * kMinute) << longitude;
  }
}

struct RefereeCase {
  PlanSite site;
  const char* code;
};

void PrintTo(const RefereeCase& c, std::ostream* os) {
  *os << c.code << " at " << c.site.name;
}

class PlanAgainstErfa : public ::testing::TestWithParam<RefereeCase> {};

// True when jd is one of the edges (the value API's edge is then that of another span).
bool IsEdgeOf(double jd, const TimeSpans& spans) {
  for (const TimeSpan& span : spans) {
    if (std::fabs(jd - span.start) < 1e-9 || std::fabs(jd - span.end) < 1e-9) return true;
  }
  return false;
}

TEST_P(PlanAgainstErfa, TimesAndAltitudesAgree) {
  const RefereeCase& k = GetParam();
  const ShowerPlan plan = Plan2026(k.site, {k.code}).front();
  const ErfaSite site = ErfaSiteOf(k.site);
  const float zone = k.site.timeZone;

  // The maximum: the referee's instant of the listed solar longitude.
  const double target = plan.shower.maximumSolarLongitude;
  const double maximum = ErfaRoot(
      [&](double jd) {
        double d = ErfaSolarLongitude(jd) - target;
        return d - 360 * std::nearbyint(d / 360);
      },
      0, plan.maximum - 1, plan.maximum + 1);
  EXPECT_NEAR(plan.maximum, maximum, 0.5 * kMinute);
  EXPECT_EQ(LocalClockTimeOf(InstantAt(plan.maximum), zone).date.year, 2026);

  // The dark time's edges, where the Sun crosses the dark altitude.
  const double darkAltitude = plan.night.sky == NightSky::kNautical ? -12 : -18;
  for (const TimeSpan& dark : plan.night.dark) {
    for (double edge : {dark.start, dark.end}) {
      if (edge == plan.night.sunset || edge == plan.night.sunrise) continue;
      const auto sun = [&](double jd) { return ErfaSunAltitude(jd, site); };
      const double from = edge - 15 * kMinute, to = edge + 15 * kMinute;
      ASSERT_NE(sun(from) < darkAltitude, sun(to) < darkAltitude) << "one crossing near the edge";
      const double root = ErfaRoot(sun, darkAltitude, from, to);
      EXPECT_NEAR(edge, root, 0.5 * kMinute) << "dark edge";
    }
  }
  // The useful time's edges that are not the dark time's: the radiant at the limit.
  const auto radiantAltitude = [&](double jd) {
    const Equatorial place = *RadiantAt(plan.shower.record, InstantAt(jd), zone);
    return ErfaPlaceAltitude(jd, place.ra, place.dec, site);
  };
  for (const TimeSpan& useful : plan.useful) {
    for (double edge : {useful.start, useful.end}) {
      if (IsEdgeOf(edge, plan.night.dark)) continue;
      EXPECT_NEAR(radiantAltitude(edge), 20, 0.05) << "useful edge";
    }
  }
  // The moonless time's edges that are not the useful time's: the Moon at -0.817.
  for (const TimeSpan& moonless : plan.moonless) {
    for (double edge : {moonless.start, moonless.end}) {
      if (IsEdgeOf(edge, plan.useful)) continue;
      EXPECT_NEAR(ErfaMoonAltitude(edge, site), -0.817, 0.1) << "moonless edge";
    }
  }
  if (!plan.best) return;
  const BestTime& best = *plan.best;
  EXPECT_NEAR(best.radiantAltitudeDeg, radiantAltitude(best.at), 0.05);
  EXPECT_NEAR(best.moonAltitudeDeg, ErfaMoonAltitude(best.at, site), 0.1);
  EXPECT_NEAR(best.moonIlluminatedFraction, ErfaMoonIlluminatedFraction(best.at), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Showers2026, PlanAgainstErfa,
    ::testing::Values(RefereeCase{kCalarAlto, "QUA"}, RefereeCase{kCalarAlto, "LYR"},
                      RefereeCase{kCalarAlto, "PER"}, RefereeCase{kCalarAlto, "KCG"},
                      RefereeCase{kCalarAlto, "ACE"}, RefereeCase{kCalarAlto, "ARI"},
                      RefereeCase{kCalarAlto, "GEM"}, RefereeCase{kCalarAlto, "COM"},
                      RefereeCase{kCalarAlto, "URS"}, RefereeCase{kSutherland, "ACE"},
                      RefereeCase{kSutherland, "ETA"}, RefereeCase{kSutherland, "SDA"},
                      RefereeCase{kSutherland, "PER"}, RefereeCase{kSutherland, "GEM"},
                      RefereeCase{kSutherland, "PUP"}, RefereeCase{kSixtyNorth, "JBO"},
                      RefereeCase{kSixtyNorth, "ELY"}));

}  // namespace
}  // namespace skyrond::testing
