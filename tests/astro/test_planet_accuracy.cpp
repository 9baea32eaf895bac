// The planet series against precise ephemerides over 1950-2050, as the program computes the
// positions (single precision, J2000 mean equator, no light time): the Sun within 2" in right
// ascension and declination of eraEpv00, Mercury to Saturn within 15" of VSOP87. The series'
// T is compared at the same value in both (the program feeds it universal time).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "astro/clock.h"
#include "astro/planets.h"
#include "astro/sun_moon.h"
#include "astro/supported_dates.h"
#include "astro_state.h"
#include "reference_ephemeris.h"

namespace skyrond {
namespace {

using testing::kArcsecPerRad;

struct Worst {
  double ra = 0, dec = 0;
  void Add(double raRad, double decRad) {
    ra = std::fmax(ra, std::fabs(raRad) * kArcsecPerRad);
    dec = std::fmax(dec, std::fabs(decRad) * kArcsecPerRad);
  }
};

// Samples every `step` days from 1950 to 2050 at changing hours of the day.
template <typename Check>
void ForEachSample(ProgramState& s, double step, Check check) {
  for (int n = 0; n * step < 36525; ++n) {
    s.clock = {1 + static_cast<float>(std::floor(n * step)), 1, 1950,
               static_cast<float>((n * 7) % 24), static_cast<float>((n * 13) % 60)};
    ComputeAstroTime(s);
    check(s.astroTime.jdUT);
  }
}

TEST(PlanetAccuracy, SunWithinTwoArcsecondsOfErfa) {
  testing::TestSite site;
  site.timeZone = 0;
  auto s = testing::MakeAstroState(site);
  Worst worst;
  ForEachSample(*s, 5.3, [&](double jd) {
    ComputeSun(*s, true);
    const testing::Vec3 earth = testing::ErfaEarth(jd);
    const testing::RaDec sun = testing::Direction({-earth[0], -earth[1], -earth[2]});
    worst.Add(testing::RaDifference(s->sunMoon.sunRA, sun.ra), s->sunMoon.sunDec - sun.dec);
  });
  std::printf("Sun: max |dRA| %.3f\", max |dDec| %.3f\"\n", worst.ra, worst.dec);
  EXPECT_LT(worst.ra, 2);
  EXPECT_LT(worst.dec, 2);
}

// The Sun that a whole pass leaves behind (the planet pass's Earth, after the rise and set
// passes have evaluated the series for other hours) for the pass's own instant, at clock times
// far from noon and at sites east and west.
TEST(PlanetAccuracy, SunOfTheAstronomyPassWithinTwoArcsecondsOfErfa) {
  for (const testing::TestSite& site :
       {testing::TestSite{37.2, -2.5, 1, 0}, testing::TestSite{32, -111.6, -7, 0},
        testing::TestSite{-31.3, 149.1, 10, 0}}) {
    auto s = testing::MakeAstroState(site);
    Worst worst;
    ForEachSample(*s, 53.3, [&](double) {
      testing::RunAstronomyPass(*s);
      const testing::Vec3 earth = testing::ErfaEarth(s->astroTime.jdUT);
      const testing::RaDec sun = testing::Direction({-earth[0], -earth[1], -earth[2]});
      worst.Add(testing::RaDifference(s->sunMoon.sunRA, sun.ra), s->sunMoon.sunDec - sun.dec);
    });
    std::printf("Sun of the pass, zone %+g: max |dRA| %.3f\", max |dDec| %.3f\"\n", site.timeZone,
                worst.ra, worst.dec);
    EXPECT_LT(worst.ra, 2) << site.timeZone;
    EXPECT_LT(worst.dec, 2) << site.timeZone;
  }
}

// ComputePlanets at Julian day jd against VSOP87's geocentric directions: entries 1..7 of worst
// take the differences.
void AddPlanetErrors(ProgramState& s, double jd, std::array<Worst, 8>& worst) {
  ComputePlanets(s);
  const testing::Vec3 earth = testing::Vsop87Position(0, jd);
  for (int i = 1; i < 8; ++i) {
    const testing::Vec3 p = testing::Vsop87Position(i, jd);
    const testing::RaDec geo =
        testing::Direction({p[0] - earth[0], p[1] - earth[1], p[2] - earth[2]});
    worst[i].Add(testing::RaDifference(s.planets.planetRA[i], geo.ra),
                 s.planets.planetDec[i] - geo.dec);
  }
}

TEST(PlanetAccuracy, MercuryToSaturnWithinFifteenArcsecondsOfVsop87) {
  testing::TestSite site;
  site.timeZone = 0;
  auto s = testing::MakeAstroState(site);
  std::array<Worst, 8> worst;
  ForEachSample(*s, 11.3, [&](double jd) {
    ComputeSun(*s, true);
    AddPlanetErrors(*s, jd, worst);
  });
  const char* names[8] = {"", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
  for (int i = 1; i < 8; ++i) {
    std::printf("%s: max |dRA| %.3f\", max |dDec| %.3f\"\n", names[i], worst[i].ra, worst[i].dec);
    if (i <= 5) {
      EXPECT_LT(worst[i].ra, 15) << names[i];
      EXPECT_LT(worst[i].dec, 15) << names[i];
    }
  }
}

// The supported dates end where the series was fitted: in the first and the last two years of
// 1900-2100 the Sun keeps within 2.5" of eraEpv00 and Mercury to Neptune within 10" of VSOP87
// (ten years further out Saturn is already 20' off).
TEST(PlanetAccuracy, EveryBodyHoldsAtTheEndsOfTheSupportedDates) {
  testing::TestSite site;
  site.timeZone = 0;
  auto s = testing::MakeAstroState(site);
  Worst sun;
  std::array<Worst, 8> worst;
  for (int firstYear : {kFirstSupportedYear, kLastSupportedYear - 1}) {
    for (int n = 0; n < 240; ++n) {
      s->clock = {1 + static_cast<float>(n * 3.05), 1, static_cast<float>(firstYear),
                  static_cast<float>((n * 7) % 24), static_cast<float>((n * 13) % 60)};
      ComputeAstroTime(*s);
      const double jd = s->astroTime.jdUT;
      ComputeSun(*s, true);
      const testing::Vec3 erfaEarth = testing::ErfaEarth(jd);
      const testing::RaDec direction =
          testing::Direction({-erfaEarth[0], -erfaEarth[1], -erfaEarth[2]});
      sun.Add(testing::RaDifference(s->sunMoon.sunRA, direction.ra),
              s->sunMoon.sunDec - direction.dec);
      AddPlanetErrors(*s, jd, worst);
    }
  }
  std::printf("Sun at the ends: max |dRA| %.3f\", max |dDec| %.3f\"\n", sun.ra, sun.dec);
  EXPECT_LT(sun.ra, 2.5);
  EXPECT_LT(sun.dec, 2.5);
  for (int i = 1; i < 8; ++i) {
    std::printf("planet %d at the ends: max |dRA| %.3f\", max |dDec| %.3f\"\n", i, worst[i].ra,
                worst[i].dec);
    EXPECT_LT(worst[i].ra, 10) << i;
    EXPECT_LT(worst[i].dec, 10) << i;
  }
}

}  // namespace
}  // namespace skyrond
